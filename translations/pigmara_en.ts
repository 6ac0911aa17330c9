<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ColorItems</name>
    <message>
        <source>TXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>RUL</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>CursorLine Underline</translation>
    </message>
    <message>
        <source>LNO</source>
        <translation>Line No.</translation>
    </message>
    <message>
        <source>MOD</source>
        <translation>Line No.(edited)</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB Mark</translation>
    </message>
    <message>
        <source>SPC</source>
        <translation>ASCII Space</translation>
    </message>
    <message>
        <source>ZEN</source>
        <translation>Japanese Space</translation>
    </message>
    <message>
        <source>CTL</source>
        <translation>Control Code</translation>
    </message>
    <message>
        <source>EOL</source>
        <translation>Newline Mark</translation>
    </message>
    <message>
        <source>RAP</source>
        <translation>Wrapping Point</translation>
    </message>
    <message>
        <source>EOF</source>
        <translation>EOF Mark</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>HalfHeight Numerals</translation>
    </message>
    <message>
        <source>FND</source>
        <translation>Search string</translation>
    </message>
    <message>
        <source>KW1</source>
        <translation>Keyword Highlight 1</translation>
    </message>
    <message>
        <source>KW2</source>
        <translation>Keyword Highlight 2</translation>
    </message>
    <message>
        <source>CMT</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>SQT</source>
        <translation>Single Quote String</translation>
    </message>
    <message>
        <source>WQT</source>
        <translation>Double Quote String</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>RK1</source>
        <translation>RegEx Keyword 1</translation>
    </message>
    <message>
        <source>RK2</source>
        <translation>RegEx Keyword 2</translation>
    </message>
    <message>
        <source>RK3</source>
        <translation>RegEx Keyword 3</translation>
    </message>
    <message>
        <source>RK4</source>
        <translation>RegEx Keyword 4</translation>
    </message>
    <message>
        <source>RK5</source>
        <translation>RegEx Keyword 5</translation>
    </message>
    <message>
        <source>RK6</source>
        <translation>RegEx Keyword 6</translation>
    </message>
    <message>
        <source>RK7</source>
        <translation>RegEx Keyword 7</translation>
    </message>
    <message>
        <source>RK8</source>
        <translation>RegEx Keyword 8</translation>
    </message>
    <message>
        <source>RK9</source>
        <translation>RegEx Keyword 9</translation>
    </message>
    <message>
        <source>RKA</source>
        <translation>RegEx Keyword 10</translation>
    </message>
    <message>
        <source>DFA</source>
        <translation>DIFF area (added)</translation>
    </message>
    <message>
        <source>DFC</source>
        <translation>DIFF area (changed)</translation>
    </message>
    <message>
        <source>DFD</source>
        <translation>DIFF area (deleted)</translation>
    </message>
    <message>
        <source>BRC</source>
        <translation>Parenthesis highlight</translation>
    </message>
    <message>
        <source>MRK</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>IME</source>
        <translation>Cursor(IME ON)</translation>
    </message>
    <message>
        <source>CBK</source>
        <translation>CursorLine Background</translation>
    </message>
    <message>
        <source>CVL</source>
        <translation>Cursor pos VertLine</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>Note Line</translation>
    </message>
    <message>
        <source>EBK</source>
        <translation>Even Line Background</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>Specific pos VertLine</translation>
    </message>
    <message>
        <source>SEL</source>
        <translation>Selected Area</translation>
    </message>
    <message>
        <source>FN2</source>
        <translation>Search string 2</translation>
    </message>
    <message>
        <source>FN3</source>
        <translation>Search string 3</translation>
    </message>
    <message>
        <source>FN4</source>
        <translation>Search string 4</translation>
    </message>
    <message>
        <source>FN5</source>
        <translation>Search string 5</translation>
    </message>
    <message>
        <source>HDC</source>
        <translation>Here Document</translation>
    </message>
    <message>
        <source>KW3</source>
        <translation>Keyword Highlight 3</translation>
    </message>
    <message>
        <source>KW4</source>
        <translation>Keyword Highlight 4</translation>
    </message>
    <message>
        <source>KW5</source>
        <translation>Keyword Highlight 5</translation>
    </message>
    <message>
        <source>KW6</source>
        <translation>Keyword Highlight 6</translation>
    </message>
    <message>
        <source>KW7</source>
        <translation>Keyword Highlight 7</translation>
    </message>
    <message>
        <source>KW8</source>
        <translation>Keyword Highlight 8</translation>
    </message>
    <message>
        <source>KW9</source>
        <translation>Keyword Highlight 9</translation>
    </message>
    <message>
        <source>KWA</source>
        <translation>Keyword Highlight 10</translation>
    </message>
    <message>
        <source>PGV</source>
        <translation>View Range(Minimap)</translation>
    </message>
</context>
<context>
    <name>PreviewSample</name>
    <message>
        <source>// 色の見本</source>
        <translation>// Color sample</translation>
    </message>
    <message>
        <source>&quot;文字列&quot;</source>
        <translation>&quot;string&quot;</translation>
    </message>
    <message>
        <source>// 全角空白</source>
        <translation>// wide space</translation>
    </message>
    <message>
        <source>// 詳細 https://example.jp/</source>
        <translation>// see https://example.jp/</translation>
    </message>
    <message>
        <source> 長い行は</source>
        <translation> long lines </translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>wrap</translation>
    </message>
    <message>
        <source>て表示</source>
        <translation> to</translation>
    </message>
    <message>
        <source>します。</source>
        <translation>the next row.</translation>
    </message>
    <message>
        <source>追加した</source>
        <translation>an added </translation>
    </message>
    <message>
        <source>行</source>
        <translation>line</translation>
    </message>
    <message>
        <source>変更した行 </source>
        <translation>a changed line </translation>
    </message>
    <message>
        <source>削除した行の次</source>
        <translation>after a deleted line</translation>
    </message>
</context>
<context>
    <name>UserText</name>
    <message>
        <source>※サクラエディタを常駐させている場合はサクラエディタを終了してください。<byte value="xd"/>
&#x3000;常駐したままだと直接設定が反映されません。</source>
        <translation>* If Sakura Editor stays resident, quit it first.<byte value="xd"/>
  While it stays resident, a direct write does not take effect.</translation>
    </message>
    <message>
        <source>ない項目は斜線を引いて、サクラエディタの既定の色で表示しています。<byte value="xd"/>
</source>
        <translation>The missing items are struck through and shown in Sakura Editor&apos;s default colors.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>タイプ %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>タイプ「%1」</source>
        <translation>type “%1”</translation>
    </message>
    <message>
        <source>設定内容反映 (%1)</source>
        <translation>Apply (%1)</translation>
    </message>
    <message>
        <source>統一 (文字色)</source>
        <translation>Apply to All (text color)</translation>
    </message>
    <message>
        <source>統一 (背景色)</source>
        <translation>Apply to All (background color)</translation>
    </message>
    <message>
        <source>タイプの色の読み込み</source>
        <translation>Loading the Type’s Colors</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直す(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>色設定ファイルを開く(&amp;O)</source>
        <translation>&amp;Open Color File</translation>
    </message>
    <message>
        <source>設定内容</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>色分け/表示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>統一</source>
        <translation>All</translation>
    </message>
    <message>
        <source>設定内容反映</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>色設定ファイルを上書き(&amp;U)</source>
        <translation>O&amp;verwrite Color File</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>取得</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>現在の色設定を直接サクラへ(&amp;S)</source>
        <translation>Write to &amp;Sakura Directly</translation>
    </message>
    <message>
        <source>[ちょっと説明]</source>
        <translation>[A short guide]</translation>
    </message>
    <message>
        <source>１．左の色設定名のはじめの「◇」</source>
        <translation>1. The &quot;◇&quot; before each item name</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;は色分け/表示のon/offです。</source>
        <translation>    on the left is its display on/off.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;◇：off&#x3000;&#x3000;&#x3000;◆：on</source>
        <translation>    ◇: off      ◆: on</translation>
    </message>
    <message>
        <source>２．色設定をしたい設定名をクリック</source>
        <translation>2. Click the name of an item to</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;すると設定内容で編集できるように</source>
        <translation>    edit its colors under</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;なります。</source>
        <translation>    Settings.</translation>
    </message>
    <message>
        <source>３．色設定後、設定内容反映か他の</source>
        <translation>3. After setting its colors, they are</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;設定名をクリックするまで反映</source>
        <translation>    not applied until you click Apply</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;されません。ご注意ください。</source>
        <translation>    or another item. Take care.</translation>
    </message>
    <message>
        <source>４．上書きしない限りファイルには</source>
        <translation>4. The file does not change until</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;反映されません。やり直す場合</source>
        <translation>    you overwrite it. To start over,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;はファイルを開きなおしてください。</source>
        <translation>    open the file again.</translation>
    </message>
    <message>
        <source>５．直接設定する場合は取得を押し</source>
        <translation>5. To write into the editor directly,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;てsakura.iniを選択してください。</source>
        <translation>    press Get and choose sakura.ini.</translation>
    </message>
    <message>
        <source>色分け/表示 on</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>色分け/表示 off</source>
        <translation>display off</translation>
    </message>
    <message>
        <source>選択中</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>この色設定ファイルにない項目</source>
        <translation>an item this color file lacks</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（ファイルにない項目）</source>
        <translation> (not in the file)</translation>
    </message>
    <message>
        <source>色設定ファイルを開く(&amp;O)...</source>
        <translation>&amp;Open Color File...</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>設定内容反映(&amp;R)</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>文字色を選択(&amp;F)...</source>
        <translation>Pick &amp;Text Color...</translation>
    </message>
    <message>
        <source>背景色を選択(&amp;B)...</source>
        <translation>Pick &amp;Background Color...</translation>
    </message>
    <message>
        <source>文字色をすべての項目に統一(&amp;G)</source>
        <translation>Text Color to All Items (&amp;G)</translation>
    </message>
    <message>
        <source>背景色をすべての項目に統一(&amp;H)</source>
        <translation>Background Color to All Items (&amp;H)</translation>
    </message>
    <message>
        <source>sakura.ini を取得(&amp;I)...</source>
        <translation>Get sakura.&amp;ini...</translation>
    </message>
    <message>
        <source>このタイプの色を読み込む(&amp;L)</source>
        <translation>&amp;Load This Type’s Colors</translation>
    </message>
    <message>
        <source>すべてのタイプへ直接設定(&amp;T)</source>
        <translation>Write to All &amp;Types Directly</translation>
    </message>
    <message>
        <source>プレビュー(&amp;P)</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>プレビュー - Pigmara</source>
        <translation>Preview - Pigmara</translation>
    </message>
    <message>
        <source>見本</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>＊「%1」は設定内容のとおりに表示しています（未反映）</source>
        <translation>* “%1” is shown as set under Settings (not applied yet)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>2.x の項目を表示(&amp;E)</source>
        <translation>Show the 2.x It&amp;ems</translation>
    </message>
    <message>
        <source>サクラエディタはこの項目の「%1」を使いません。</source>
        <translation>Sakura Editor does not use “%1” for this item.</translation>
    </message>
    <message>
        <source>文字色を選択</source>
        <translation>Pick text color</translation>
    </message>
    <message>
        <source>文字色をすべての項目に統一</source>
        <translation>Text color to all items</translation>
    </message>
    <message>
        <source>背景色を選択</source>
        <translation>Pick background color</translation>
    </message>
    <message>
        <source>背景色をすべての項目に統一</source>
        <translation>Background color to all items</translation>
    </message>
    <message>
        <source>色設定の項目</source>
        <translation>Color items</translation>
    </message>
    <message>
        <source>2.x の項目</source>
        <translation>2.x items</translation>
    </message>
    <message>
        <source>文字色 %1、背景色 %2、太字 %3、下線 %4</source>
        <translation>text color %1, background %2, bold %3, underline %4</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>濃い灰色</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>薄い灰色</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>黄緑</source>
        <translation>yellow-green</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>青緑</source>
        <translation>blue-green</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>赤紫</source>
        <translation>reddish purple</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1、欄には青・緑・赤の順で書かれています</source>
        <translation>%1, written in the box as blue, green, red</translation>
    </message>
    <message>
        <source>色設定ファイルを開く</source>
        <translation>Open Color File</translation>
    </message>
    <message>
        <source>INIファイルを選択</source>
        <translation>Choose an INI File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>色設定ファイル(*.col)|*.col</source>
        <translation>Color files (*.col)|*.col</translation>
    </message>
    <message>
        <source>INIファイル|*.ini</source>
        <translation>INI files|*.ini</translation>
    </message>
    <message>
        <source>%1 を上書きします。よろしいですか？</source>
        <translation>%1 will be overwritten. Continue?</translation>
    </message>
    <message>
        <source>「%1」は既にあります。<byte value="xd"/>
このファイルの色設定を上書きします。よろしいですか？</source>
        <translation>“%1” already exists.<byte value="xd"/>
Its colors will be overwritten. Continue?</translation>
    </message>
    <message>
        <source>%1 に直接設定します。よろしいですか？<byte value="xd"/>
</source>
        <translation>The colors will be written directly to %1. Continue?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>現在の色設定を、%2 の一覧の %1 個のタイプすべてに直接設定します。よろしいですか？<byte value="xd"/>
</source>
        <translation>The current colors will be written directly to all %1 types listed in %2. Continue?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>サクラエディタが起動しています。<byte value="xd"/>
このまま直接設定しても、サクラエディタは終了するときに sakura.ini を書き戻すため、直接設定した内容は失われます。<byte value="xd"/>
先にサクラエディタを常駐も含めてすべて終了してください。<byte value="xd"/>
<byte value="xd"/>
それでも直接設定しますか？</source>
        <translation>Sakura Editor is running.<byte value="xd"/>
It writes sakura.ini back when it quits, so what is written directly now would be lost.<byte value="xd"/>
First quit every Sakura Editor, resident ones included.<byte value="xd"/>
<byte value="xd"/>
Write directly anyway?</translation>
    </message>
    <message>
        <source>%1 の%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>・</source>
        <translation>• </translation>
    </message>
    <message>
        <source>%1 は、読み込んだ後（または前回の書き込みの後）にほかのプログラムで変更されています。<byte value="xd"/>
次の項目は、ここでの変更と食い違います。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>%1 was changed by another program after it was read (or last written).<byte value="xd"/>
These items conflict with the changes made here:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
ここでの設定で上書きしますか？<byte value="xd"/>
「いいえ」なら何も書き込まず、ここでの変更はそのまま残ります。</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Overwrite them with the colors set here?<byte value="xd"/>
With “No” nothing is written, and the changes made here stay.</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>the program will quit</translation>
    </message>
    <message>
        <source>「%1」を開きます</source>
        <translation>“%1” will be opened</translation>
    </message>
    <message>
        <source>%1の色を読み込みます</source>
        <translation>the colors of %1 will be loaded</translation>
    </message>
    <message>
        <source>%1 を上書きしました。</source>
        <translation>%1 was overwritten.</translation>
    </message>
    <message>
        <source>%1 に直接設定しました。</source>
        <translation>The colors were written directly to %1.</translation>
    </message>
    <message>
        <source>%2 の %1 個のタイプすべてに直接設定しました。</source>
        <translation>The colors were written directly to all %1 types in %2.</translation>
    </message>
    <message>
        <source>前回の書き込みが途中で止まっていたため、%1 を控えから書き込み前の内容に戻しました。</source>
        <translation>The last write stopped half-way, so %1 was put back from its copy to what it held before.</translation>
    </message>
    <message>
        <source>%1 に保存しました。</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>色設定ファイルを読み込んでからでないと設定出来ません。</source>
        <translation>Open a color file first.</translation>
    </message>
    <message>
        <source>「%1」は色として使えません。<byte value="xd"/>
色は 6 桁の16進数で、サクラエディタと同じ青・緑・赤の順に入力してください（例: 0088ff）。<byte value="xd"/>
#RRGGBB の形（赤・緑・青の順、例: #ff8800）でも入力できます。</source>
        <translation>“%1” is not a color.<byte value="xd"/>
Type a color as 6 hexadecimal digits in Sakura Editor’s order blue, green, red (for example 0088ff).<byte value="xd"/>
The form #RRGGBB (red, green, blue, for example #ff8800) works too.</translation>
    </message>
    <message>
        <source>この色設定ファイルには、%1項目のうち%2項目がありません。<byte value="xd"/>
</source>
        <translation>This color file lacks %2 of the %1 items.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>上書きや直接設定では、ファイルにある項目だけを書き込みます。ない項目は、設定内容を変えて反映するとファイルに加わります。</source>
        <translation>An overwrite or a direct write writes only the items the file has. A missing item is added to the file once its settings are changed and applied.</translation>
    </message>
    <message>
        <source>%1には、%2項目のうち%3項目の色がありません。<byte value="xd"/>
</source>
        <translation>In %1, the colors of %3 of the %2 items are missing.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>直接設定では、タイプにある項目だけを書き込みます。ない項目は、設定内容を変えて反映すると加わります。</source>
        <translation>A direct write writes only the items the type has. A missing item is added once its settings are changed and applied.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>all fields</translation>
    </message>
    <message>
        <source>%1を</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>値が空なので、すべて 0 として読みます</source>
        <translation>the value is empty, so all fields are read as 0</translation>
    </message>
    <message>
        <source>値が%1つしかないので、%2 0 として読みます</source>
        <translation>the value has only %1 fields, so %2 are read as 0</translation>
    </message>
    <message>
        <source>「%1」を読めないので、%2 0 として読みます</source>
        <translation>“%1” cannot be read, so %2 are read as 0</translation>
    </message>
    <message>
        <source>%1「%2」をオンとして読みます</source>
        <translation>%1 “%2” is read as on</translation>
    </message>
    <message>
        <source>・%1 %2: %3。</source>
        <translation>• %1 %2: %3.</translation>
    </message>
    <message>
        <source>次の項目は、サクラエディタが読むとおりに、書かれているのとは違う値として読みました。</source>
        <translation>These items were read as Sakura Editor reads them, other than they are written:</translation>
    </message>
    <message>
        <source>ほかに%1項目あります。</source>
        <translation>And %1 more items.</translation>
    </message>
    <message>
        <source>キーがありません</source>
        <translation>the key is missing</translation>
    </message>
    <message>
        <source>次の項目が壊れています。</source>
        <translation>These items are damaged:</translation>
    </message>
    <message>
        <source>ほかに%1項目が壊れています。</source>
        <translation>And %1 more items are damaged.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
変えていない項目は、書き込みでも書かれているとおりに残ります。</source>
        <translation><byte value="xd"/>
Items not changed here are written back as they are written now.</translation>
    </message>
    <message>
        <source>この色設定ファイルの1行目は「; テキストエディタ色設定 Ver3」ではないため、サクラエディタのインポートでは読み込めません。名前を付けて保存すると、読み込める形で書き込みます。</source>
        <translation>The first line of this color file is not “; テキストエディタ色設定 Ver3”, so Sakura Editor’s import cannot read it. Save As writes it in a form the import reads.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しました</source>
        <translation>disk quota reached</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>入出力エラーが発生しました</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>同じ名前のファイルがすでにあります</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>別のドライブへは置き換えられません</source>
        <translation>cannot replace across drives</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>「}」がありません</source>
        <translation>a “}” is missing</translation>
    </message>
    <message>
        <source>名前の後に「:」がありません</source>
        <translation>a “:” is missing after a name</translation>
    </message>
    <message>
        <source>「]」がありません</source>
        <translation>a “]” is missing</translation>
    </message>
    <message>
        <source>値の間に「,」がありません</source>
        <translation>a “,” is missing between values</translation>
    </message>
    <message>
        <source>数値が正しくありません</source>
        <translation>a number is malformed</translation>
    </message>
    <message>
        <source>文字列の「\」の後が正しくありません</source>
        <translation>a “\” in a string is followed by something wrong</translation>
    </message>
    <message>
        <source>UTF-8 として読めない文字があります</source>
        <translation>a character cannot be read as UTF-8</translation>
    </message>
    <message>
        <source>文字列が閉じていません</source>
        <translation>a string is not closed</translation>
    </message>
    <message>
        <source>「{」で始まっていません</source>
        <translation>it does not start with “{”</translation>
    </message>
    <message>
        <source>入れ子が深すぎます</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>終わりの後に余分な文字があります</source>
        <translation>there are extra characters after the end</translation>
    </message>
    <message>
        <source>JSON として読めない値があります</source>
        <translation>a value cannot be read as JSON</translation>
    </message>
    <message>
        <source>ファイルを置き換えられないため、その場で書き換える必要があります。ただ、途中で止まったときに元に戻すための控えを%1。控えなしに書き換えるとファイルが壊れるおそれがあるため、書き込みませんでした。%2、もう一度書き込んでください</source>
        <translation>the file cannot be replaced, so it has to be rewritten in place, but the copy that would put it back after a stop half-way %1. Rewriting without a copy could damage the file, so nothing was written. %2, then write again</translation>
    </message>
    <message>
        <source>。元の内容の控えは %1 にあります。ファイルを確かめてから控えを削除すると、また書き込めます</source>
        <translation>. A copy of what it held is at %1. Check the file, then delete the copy to write again</translation>
    </message>
    <message>
        <source>普通のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>%1 MB を超えるファイルはテーマとして読み込みません</source>
        <translation>a file over %1 MB is not read as a theme</translation>
    </message>
    <message>
        <source>色設定ファイルを開けませんでした。</source>
        <translation>The color file could not be opened.</translation>
    </message>
    <message>
        <source>色設定ファイルを上書きできませんでした。</source>
        <translation>The color file could not be overwritten.</translation>
    </message>
    <message>
        <source>色設定ファイルを保存できませんでした。</source>
        <translation>The color file could not be saved.</translation>
    </message>
    <message>
        <source>タイプの一覧を取得できませんでした。</source>
        <translation>The list of types could not be read.</translation>
    </message>
    <message>
        <source>タイプの色を読み込めませんでした。</source>
        <translation>The type’s colors could not be loaded.</translation>
    </message>
    <message>
        <source>サクラエディタの設定ファイルに書き込めませんでした。</source>
        <translation>Sakura Editor’s settings file could not be written.</translation>
    </message>
    <message>
        <source>%1 を読み込めませんでした。(%2)</source>
        <translation>%1 could not be read. (%2)</translation>
    </message>
    <message>
        <source>%1 に書き込めませんでした。(%2)</source>
        <translation>%1 could not be written. (%2)</translation>
    </message>
    <message>
        <source>原因はわかりません</source>
        <translation>the cause is unknown</translation>
    </message>
    <message>
        <source>ファイルが指定されていません</source>
        <translation>no file was named</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>フォルダーが見つかりません</source>
        <translation>the folder was not found</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ファイルが %1 MB を超えています。これほど大きなファイルは扱えません</source>
        <translation>the file is over %1 MB; a file this large cannot be handled</translation>
    </message>
    <message>
        <source>UTF-16 (ビッグエンディアン) のファイルには対応していません</source>
        <translation>UTF-16 (big-endian) files are not supported</translation>
    </message>
    <message>
        <source>バイト順マークのない UTF-16 のファイルには対応していません</source>
        <translation>UTF-16 files without a byte-order mark are not supported</translation>
    </message>
    <message>
        <source>ファイルの内容が UTF-16 として正しくありません</source>
        <translation>the file’s content is not valid UTF-16</translation>
    </message>
    <message>
        <source>この環境では Shift_JIS (コードページ 932) の文字を変換できません。Qt を ICU 付きで用意してください。</source>
        <translation>Shift_JIS (code page 932) characters cannot be converted here. Install Qt with ICU.</translation>
    </message>
    <message>
        <source>セクション名に改行や NUL 文字を含めることはできません</source>
        <translation>a section name cannot hold a line break or a NUL character</translation>
    </message>
    <message>
        <source>セクション名「%1」は使えません</source>
        <translation>the section name “%1” cannot be used</translation>
    </message>
    <message>
        <source>キー名に改行や NUL 文字を含めることはできません</source>
        <translation>a key name cannot hold a line break or a NUL character</translation>
    </message>
    <message>
        <source>キー名「%1」は使えません</source>
        <translation>the key name “%1” cannot be used</translation>
    </message>
    <message>
        <source>キー「%1」の値に改行や NUL 文字を含めることはできません</source>
        <translation>the value of the key “%1” cannot hold a line break or a NUL character</translation>
    </message>
    <message>
        <source>セクション名「%1」</source>
        <translation>the section name “%1”</translation>
    </message>
    <message>
        <source>キー名「%1」</source>
        <translation>the key name “%1”</translation>
    </message>
    <message>
        <source>キー「%1」の値</source>
        <translation>the value of the key “%1”</translation>
    </message>
    <message>
        <source>%1には %2 で表せない文字が含まれています</source>
        <translation>%1 holds characters that %2 cannot represent</translation>
    </message>
    <message>
        <source>ほかのプログラムが同じフォルダーのファイルに書き込み中です。しばらくしてからもう一度お試しください</source>
        <translation>another program is writing a file in the same folder; try again in a moment</translation>
    </message>
    <message>
        <source>書き込みの間にほかのプログラムがファイルを何度も変更しました。しばらくしてからもう一度お試しください</source>
        <translation>another program changed the file again and again during the write; try again in a moment</translation>
    </message>
    <message>
        <source>置くフォルダーがありません（環境変数 HOME も XDG_STATE_HOME も設定されていません）</source>
        <translation>has no folder to go in (neither HOME nor XDG_STATE_HOME is set)</translation>
    </message>
    <message>
        <source>HOME か XDG_STATE_HOME を設定してから</source>
        <translation>Set HOME or XDG_STATE_HOME</translation>
    </message>
    <message>
        <source> %1 に作れませんでした（%2）</source>
        <translation>could not be made in %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に書き込めるようにしてから</source>
        <translation>Make %1 writable</translation>
    </message>
    <message>
        <source>。元の内容にも戻せませんでした。元の内容の控えは %1 にあり、次の書き込みのときに元に戻します</source>
        <translation>. Nor could it be put back; a copy of what it held is at %1, and the next write puts it back</translation>
    </message>
    <message>
        <source>前回の書き込みが途中で止まっていましたが、元に戻せません（%1）</source>
        <translation>the last write stopped half-way, and the file cannot be put back (%1)</translation>
    </message>
    <message>
        <source>前回の書き込みが途中で止まった後に、ファイルが変更されています</source>
        <translation>the file was changed after the last write stopped half-way</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>テーマの JSON は「{」で始まるオブジェクトです</source>
        <translation>a theme’s JSON is an object, starting with “{”</translation>
    </message>
    <message>
        <source>含めるテーマ「%1」を開けません: %2</source>
        <translation>the included theme “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>含めるテーマ「%1」がこのファイルに戻ってきます</source>
        <translation>the included theme “%1” leads back to this file</translation>
    </message>
    <message>
        <source>トークンの色を別のファイル「%1」に置くテーマには対応していません</source>
        <translation>themes that keep their token colors in another file (“%1”) are not supported</translation>
    </message>
    <message>
        <source>色の指定が一つもありません</source>
        <translation>it sets no colors at all</translation>
    </message>
    <message>
        <source>項目番号 %1 は範囲外です。(1～%2)</source>
        <translation>item number %1 is out of range (1 to %2).</translation>
    </message>
    <message>
        <source>タイプ番号 %1 は 0 から %2 の範囲にありません。</source>
        <translation>type number %1 is not from 0 to %2.</translation>
    </message>
    <message>
        <source>タイプの数 %1 は 1 から %2 の範囲にありません。</source>
        <translation>the number of types %1 is not from 1 to %2.</translation>
    </message>
    <message>
        <source>色の値「%1」は16進数の色ではありません。</source>
        <translation>the color value “%1” is not a hexadecimal color.</translation>
    </message>
    <message>
        <source>色の値「%1」は6桁を超えています。</source>
        <translation>the color value “%1” is longer than 6 digits.</translation>
    </message>
    <message>
        <source>タイプ %1 の色を読み込めませんでした。</source>
        <translation>The colors of type %1 could not be loaded.</translation>
    </message>
    <message>
        <source>タイプ「%1」の色を読み込めませんでした。</source>
        <translation>The colors of type “%1” could not be loaded.</translation>
    </message>
    <message>
        <source>%1 が見つかりません。設定ファイルは新しく作りません。</source>
        <translation>%1 was not found. No new settings file is made.</translation>
    </message>
    <message>
        <source>サクラエディタの色設定ファイル (*.col) と sakura.ini のタイプ別の色を編集します。</source>
        <translation>Edits Sakura Editor’s color files (*.col) and the colors of each type in sakura.ini.</translation>
    </message>
    <message>
        <source>この使い方を表示して終了します。</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>VS Code の色のテーマ THEME.json を色設定ファイル OUT.col に書き出して終了します。</source>
        <translation>Writes the VS Code color theme THEME.json into the color file OUT.col and exits.</translation>
    </message>
    <message>
        <source>起動してすぐに開く色設定ファイル</source>
        <translation>A color file to open at start</translation>
    </message>
    <message>
        <source>%1: %2
%1 --help で使い方を表示します。
</source>
        <translation>%1: %2
%1 --help shows the usage.
</translation>
    </message>
    <message>
        <source>「%1」というオプションはありません。</source>
        <translation>There is no option “%1”.</translation>
    </message>
    <message>
        <source>--from-vscode には書き出す色設定ファイル OUT.col を一つ指定します。</source>
        <translation>--from-vscode needs one color file OUT.col to write.</translation>
    </message>
    <message>
        <source>開けるファイルは一つだけです。</source>
        <translation>Only one file can be opened.</translation>
    </message>
    <message>
        <source>%1 はすでにあります。書き換えるときは --force を付けます。</source>
        <translation>%1 already exists. Add --force to rewrite it.</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>画面とメッセージの言語を選びます（ja は日本語、en は英語）。</source>
        <translation>Chooses the language of the window and the messages (ja Japanese, en English).</translation>
    </message>
    <message>
        <source>「%1」という言語はありません。--lang には ja か en を指定します。</source>
        <translation>There is no language “%1”. --lang takes ja or en.</translation>
    </message>
    <message>
        <source>暗い%1</source>
        <translation>dark %1</translation>
    </message>
    <message>
        <source>淡い%1</source>
        <translation>pale %1</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between the names of fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>読み込んだときの [%1] の項目 %2 個のうち、いまファイルにあるのは %3 個だけです（空になったか、ほかのプログラムが書き込み中です）。この内容に重ねると失われるものがあるため、何も書き込みませんでした。ファイルを確かめてから、もう一度書き込んでください</source>
        <translation>of the %2 items [%1] had when it was read, the file now has only %3 (it was emptied, or another program is writing it). Writing over this would lose something, so nothing was written. Check the file, then write again</translation>
    </message>
    <message>
        <source>書き込みを元に戻すための控えを置くフォルダーがありません（環境変数 HOME も XDG_STATE_HOME も設定されていません）</source>
        <translation>there is no folder for the copy that would undo the write (neither HOME nor XDG_STATE_HOME is set)</translation>
    </message>
    <message>
        <source>書き込みを元に戻すための控えを %1 に作れませんでした（%2）</source>
        <translation>the copy that would undo the write could not be made in %1 (%2)</translation>
    </message>
    <message>
        <source>。控えなしには書き込みません</source>
        <translation>. Nothing is written without a copy</translation>
    </message>
    <message>
        <source>%1「%2」を %3 として読みます</source>
        <translation>%1 “%2” is read as %3</translation>
    </message>
    <message>
        <source>・行末のコメントは読みません（%1 など %2 項目の 5つ目の値のあとの「%3」など）。変更した項目でもそのまま残ります。</source>
        <translation>• Comments at the ends of the lines are not read (“%3” after the fifth field of %1 and the like, in %2 items). They stay as they are, in changed items too.</translation>
    </message>
    <message>
        <source>・「%1」の行は大文字・小文字か空白が %2 と違うため、サクラエディタは%3の値として読みません。この行はそのまま残し、%3を変えたときは %2 の行に書き込みます。</source>
        <translation>• The line “%1” differs from %2 in case or blanks, so Sakura Editor does not read it as the value of %3. The line stays as it is; a change of %3 is written to a line %2.</translation>
    </message>
    <message>
        <source>・「%1」の行は、大文字・小文字か空白が違うか同じ名前の2つ目のセクションなので、サクラエディタはこのセクションとして読みません。そのまま残します。</source>
        <translation>• The line “%1” differs in case or blanks, or starts a second section of the same name, so Sakura Editor does not read it as this section. It stays as it is.</translation>
    </message>
    <message>
        <source>次の行は、サクラエディタが読まない行です。</source>
        <translation>Sakura Editor does not read these lines:</translation>
    </message>
    <message>
        <source>ほかに%1行あります。</source>
        <translation>And %1 more lines.</translation>
    </message>
    <message>
        <source>ファイルが空になっています（ほかのプログラムが書き込み中かもしれません）。この内容に重ねると設定が失われるため、何も書き込みませんでした。ファイルを確かめてから、もう一度書き込んでください</source>
        <translation>the file is empty (another program may be writing it). Writing over it would lose the settings, so nothing was written. Check the file, then write again</translation>
    </message>
    <message>
        <source>色設定ファイルではありません（[SakuraColor] セクションがありません）</source>
        <translation>not a color file (it has no [SakuraColor] section)</translation>
    </message>
    <message>
        <source>色設定ファイルではありません（[SakuraColor] セクションがありません。「%1」は大文字・小文字か空白が違うため、サクラエディタはこのセクションとして読みません）</source>
        <translation>not a color file (it has no [SakuraColor] section; “%1” differs in case or blanks, so Sakura Editor does not read it as that section)</translation>
    </message>
    <message>
        <source>%1を全項目に統一しました（元に戻す: Ctrl+Z）</source>
        <translation>%1 applied to all items (undo: Ctrl+Z)</translation>
    </message>
    <message>
        <source>元に戻しました: </source>
        <translation>Undone: </translation>
    </message>
    <message>
        <source>やり直しました: </source>
        <translation>Redone: </translation>
    </message>
    <message>
        <source>%1に反映しました</source>
        <translation>Applied to %1</translation>
    </message>
    <message>
        <source>%1を %2 にしました</source>
        <translation>%1 set to %2</translation>
    </message>
    <message>
        <source>%1 を読み込みました</source>
        <translation>%1 loaded</translation>
    </message>
    <message>
        <source>%1 からタイプを %2 個取得しました</source>
        <translation>%2 types read from %1</translation>
    </message>
    <message>
        <source>全項目の%1を %2 に統一します。よろしいですか？</source>
        <translation>The %1 of all items will be set to %2. Continue?</translation>
    </message>
    <message>
        <source>（未反映）</source>
        <translation> (not applied)</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1（サクラエディタは%2を常に表示します）</source>
        <translation>%1 (Sakura Editor always shows %2)</translation>
    </message>
    <message>
        <source>%1（サクラエディタは%2を太字にしません）</source>
        <translation>%1 (Sakura Editor never shows %2 in bold)</translation>
    </message>
    <message>
        <source>%1（サクラエディタは%2に下線を引きません）</source>
        <translation>%1 (Sakura Editor never underlines %2)</translation>
    </message>
    <message>
        <source>ちょっと説明</source>
        <translation>A short guide</translation>
    </message>
    <message>
        <source>１．左の色設定名がチェックされて</source>
        <translation>1. An item name on the left that is</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;いれば色分け/表示がon、</source>
        <translation>    checked has its display on,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;されていなければoffです。</source>
        <translation>    unchecked has it off.</translation>
    </message>
    <message>
        <source>コマンドのメニュー</source>
        <translation>Command menu</translation>
    </message>
    <message>
        <source>%1行目 %2：%3</source>
        <translation>line %1 %2: %3</translation>
    </message>
    <message>
        <source>文字色 %1</source>
        <translation>text color %1</translation>
    </message>
    <message>
        <source>背景色 %1</source>
        <translation>background %1</translation>
    </message>
    <message>
        <source>（記号のみ）</source>
        <translation>(marks only)</translation>
    </message>
    <message>
        <source>テーマを読み込めませんでした。</source>
        <translation>The theme could not be loaded.</translation>
    </message>
    <message>
        <source>含めるテーマが深すぎます（%1 個目。テーマとその含めるテーマは合わせて %2 個までです）</source>
        <translation>the themes include each other too deeply (theme %1 of at most %2, the theme and those it includes together)</translation>
    </message>
    <message>
        <source>テーマとその含めるテーマが合わせて %1 MB を超えています</source>
        <translation>the theme and the themes it includes are over %1 MB together</translation>
    </message>
    <message>
        <source>%1 行目: XML のプロパティリストとして読めません（%2）</source>
        <translation>line %1: cannot be read as an XML property list (%2)</translation>
    </message>
    <message>
        <source>プロパティリストに、色の指定の並び「settings」がありません</source>
        <translation>the property list has no array “settings” of colors</translation>
    </message>
    <message>
        <source>%1 行目: YAML として読めません（%2）</source>
        <translation>line %1: cannot be read as YAML (%2)</translation>
    </message>
    <message>
        <source>base16 の色「%1」がないか、6 桁の16進数の色ではありません</source>
        <translation>the base16 color “%1” is missing or not a 6-digit hexadecimal color</translation>
    </message>
    <message>
        <source>VS Code のテーマ（JSON）、TextMate のテーマ（.tmTheme）、base16 の配色（YAML）のどれでもありません</source>
        <translation>it is neither a VS Code theme (JSON), a TextMate theme (.tmTheme) nor a base16 scheme (YAML)</translation>
    </message>
    <message>
        <source>--import と --from-vscode で、すでにある OUT.col を書き出す色設定ファイルで置き換えます。</source>
        <translation>With --import and --from-vscode, replaces an existing OUT.col with the color file written.</translation>
    </message>
    <message>
        <source>--force は --import か --from-vscode と一緒に使います。</source>
        <translation>--force goes with --import or --from-vscode.</translation>
    </message>
    <message>
        <source>テーマ「%1」を %2 に書き出しました。
</source>
        <translation>The theme “%1” was written to %2.
</translation>
    </message>
    <message>
        <source>色のテーマ THEME（VS Code の JSON、TextMate の .tmTheme、base16 の YAML。中身で見分けます）を色設定ファイル OUT.col に書き出して終了します。</source>
        <translation>Writes the color theme THEME (VS Code JSON, TextMate .tmTheme or base16 YAML, told apart by their content) into the color file OUT.col and exits.</translation>
    </message>
    <message>
        <source>%1 には書き出す色設定ファイル OUT.col を一つ指定します。</source>
        <translation>%1 needs one color file OUT.col to write.</translation>
    </message>
    <message>
        <source>%1 は読み込むテーマのファイル %2 そのものです。テーマを書き換えないよう、別の名前を指定してください。</source>
        <translation>%1 is the theme file %2 itself. Name another file, so that the theme is not written over.</translation>
    </message>
    <message>
        <source>注意: %1 (%2) の文字色 %3 は背景色 %4 に対して %5:1 で、読みにくくなります（テーマでは 3:1 以上でした）。
</source>
        <translation>Note: the text color %3 of %1 (%2) against its background %4 is %5:1, hard to read (in the theme it was 3:1 or more).
</translation>
    </message>
    <message>
        <source>作業フォルダーのパスを調べられない（長すぎるか、消えています）ため、「%1」がどのファイルか決められません。フルパスで指定してください。</source>
        <translation>The working folder&apos;s path cannot be found (it is too long, or gone), so which file “%1” is cannot be told. Name it by its full path.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>書き込みを元に戻す(&amp;K)...</source>
        <translation>Put &amp;Back a Write...</translation>
    </message>
    <message>
        <source>書き込みを元に戻す</source>
        <translation>Put Back a Write</translation>
    </message>
    <message>
        <source>sakura.ini への書き込みのうち、元に戻すものを選んでください。新しい順です。<byte value="xd"/>
書き込み後にサクラエディタやほかのプログラムが変えた設定はそのまま残ります。<byte value="xd"/>
（書き込み前の内容の控え: %1）</source>
        <translation>Choose the write into sakura.ini to put back, newest first.<byte value="xd"/>
What Sakura Editor or another program changed after it stays.<byte value="xd"/>
(The copies of the files before the writes: %1)</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Put Back</translation>
    </message>
    <message>
        <source>元に戻せる書き込みはありません。</source>
        <translation>There is no write to put back.</translation>
    </message>
    <message>
        <source>元に戻せる書き込みはありません。<byte value="xd"/>
（書き込み前の内容の控えの場所: %1）</source>
        <translation>There is no write to put back.<byte value="xd"/>
(The copies of the files before the writes are kept in %1)</translation>
    </message>
    <message>
        <source>色分け/表示 %1、文字色 %2、背景色 %3、太字 %4、下線 %5</source>
        <translation>display %1, text color %2, background %3, bold %4, underline %5</translation>
    </message>
    <message>
        <source>・%1<byte value="xd"/>
&#x3000;ここ: %2<byte value="xd"/>
&#x3000;ファイル: %3</source>
        <translation>• %1<byte value="xd"/>
  here: %2<byte value="xd"/>
  in the file: %3</translation>
    </message>
    <message>
        <source>（この項目はファイルにありません）</source>
        <translation>(the file does not have this item)</translation>
    </message>
    <message>
        <source>・%1（ファイル: %2）</source>
        <translation>• %1 (in the file: %2)</translation>
    </message>
    <message>
        <source>［%1］</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>%1 の %2 の書き込みで変わった項目のうち、次の項目はその後さらに変更されています（ここ: 元に戻した設定、ファイル: 今の設定）。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Of the items the write of %2 changed in %1, these were changed again since (here: the setting put back; in the file: the setting now).<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
これらも書き込み前の設定に戻しますか？<byte value="xd"/>
「いいえ」なら何も書き込みません。</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Put these back to their settings before the write too?<byte value="xd"/>
“No” writes nothing.</translation>
    </message>
    <message>
        <source>%1 を %2 の書き込みの前の内容に戻しました。<byte value="xd"/>
その後に変更された設定はそのまま残っています。</source>
        <translation>%1 was put back to what it held before the write of %2.<byte value="xd"/>
The settings changed since stay as they are.</translation>
    </message>
    <message>
        <source>次の項目はその書き込みで加わったもので、書き込みは行を消さないため、ファイルに残っています。<byte value="xd"/>
</source>
        <translation>These items were added by that write; a write takes no line away, so they stay in the file.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>次の項目はここにはありませんが、書き込みは行を消さないため、ファイルに残っています。ここではまだ書き込んでいない状態のままです。<byte value="xd"/>
</source>
        <translation>These items are not here, but a write takes no line away, so the file still has them. Here they stay unwritten.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>（読み取り専用）</source>
        <translation> (read-only)</translation>
    </message>
    <message>
        <source>%1 は読み取り専用です（書き込めません）。<byte value="xd"/>
変更は「名前を付けて保存」でほかのファイルに保存できます。</source>
        <translation>%1 is read-only (it cannot be written).<byte value="xd"/>
Changes can be saved into another file with “Save As”.</translation>
    </message>
    <message>
        <source>%1 は読み取り専用のため、上書きできません。<byte value="xd"/>
名前を付けて保存しますか？</source>
        <translation>%1 is read-only and cannot be overwritten.<byte value="xd"/>
Save it under another name?</translation>
    </message>
    <message>
        <source>まだ書き込んでいない変更があります。<byte value="xd"/>
変更を保存してから%1か？<byte value="xd"/>
「破棄」なら変更を捨てて%1。「キャンセル」なら何もしません。</source>
        <translation>There are changes not written yet.<byte value="xd"/>
Save them first? Then %1.<byte value="xd"/>
“Discard” drops them, and %1. “Cancel” does nothing.</translation>
    </message>
    <message>
        <source>ほかの色設定ファイルを開きます</source>
        <translation>another color file will be opened</translation>
    </message>
    <message>
        <source>まだ書き込んでいない変更があります。<byte value="xd"/>
変更を破棄して%1。よろしいですか？</source>
        <translation>There are changes not yet written.<byte value="xd"/>
They will be discarded and %1. Continue?</translation>
    </message>
    <message>
        <source>文字と背景のコントラスト比 %1:1（3:1 未満で読みにくい色です）</source>
        <translation>contrast of text and background %1:1 (under 3:1, hard to read)</translation>
    </message>
    <message>
        <source>・%1 %2:1</source>
        <translation>• %1 %2:1</translation>
    </message>
    <message>
        <source>統一で、次の項目の文字と背景のコントラスト比が 3:1 未満になりました（元に戻す: Ctrl+Z）。<byte value="xd"/>
</source>
        <translation>After Apply to All, these items have text under 3:1 against their background (undo: Ctrl+Z).<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>テーマの読み込み</source>
        <translation>Loading a Theme</translation>
    </message>
    <message>
        <source>テーマ「%1」</source>
        <translation>Theme “%1”</translation>
    </message>
    <message>
        <source>テーマを読み込む(&amp;V)...</source>
        <translation>Load a The&amp;me...</translation>
    </message>
    <message>
        <source>テーマを読み込む</source>
        <translation>Load a Theme</translation>
    </message>
    <message>
        <source>VS Code テーマ (*.json)|*.json|TextMate / Sublime Text テーマ (*.tmTheme)|*.tmTheme|base16 (*.yaml *.yml)|*.yaml;*.yml|すべてのファイル|*</source>
        <translation>VS Code themes (*.json)|*.json|TextMate / Sublime Text themes (*.tmTheme)|*.tmTheme|base16 (*.yaml *.yml)|*.yaml;*.yml|All files|*</translation>
    </message>
    <message>
        <source>テーマ「%1」を読み込みます</source>
        <translation>the theme “%1” will be loaded</translation>
    </message>
    <message>
        <source>テーマを読み込みます</source>
        <translation>a theme will be loaded</translation>
    </message>
    <message>
        <source>文字色 %1、背景色 %2 で %3:1</source>
        <translation>text color %1 on background color %2 at %3:1</translation>
    </message>
    <message>
        <source>次の項目は、テーマでは読みやすい色でしたが、変換した色では文字と背景のコントラスト比が 3:1 未満になり、読みにくくなります。</source>
        <translation>These items were legible in the theme, but their converted text and background colors stand at less than 3:1 and are hard to read:</translation>
    </message>
    <message>
        <source>ほかに%1項目が読みにくくなります。</source>
        <translation>And %1 more items are hard to read.</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;M)</source>
        <translation>Recent Files (&amp;M)</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1: 「%2」という言語はないので、設定ファイル %3 の language は使いません（ja か en を書きます）。
</source>
        <translation>%1: There is no language “%2”: the setting language in %3 is not used (write ja or en).
</translation>
    </message>
    <message>
        <source>このタイプのセクション [Types(%1)] がありません。サクラエディタはこのタイプに組み込みの既定の色を使います。</source>
        <translation>There is no section [Types(%1)] for this type. Sakura Editor gives this type its built-in default colours.</translation>
    </message>
    <message>
        <source>このタイプのセクション [Types(%1)] がありません。サクラエディタはこのタイプに「基本」（タイプ 0）の設定を写して使います。</source>
        <translation>There is no section [Types(%1)] for this type. Sakura Editor gives this type a copy of the settings of 基本 (type 0).</translation>
    </message>
</context>
</TS>
