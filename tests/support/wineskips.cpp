// Tests that cannot hold as they are written when the Windows build runs under Wine, each skipped
// there with its reason before its body runs (the test's own GTEST_SKIP belongs in the test: this
// list is for the tests of folders that do not say so yet, and an entry goes once its test does).
// Linked into every test program of the Windows build.

#include <gtest/gtest.h>

#include <string>

namespace pigmara
{

namespace
{

// Why: each text is what the skip says.
const char *const NativeNames =
    "on Windows a message names the file as Windows writes it (C:\\...); the test looks for the "
    "name with forward slashes";
const char *const WindowsFolders =
    "on Windows the dialogs start in the editor's folders of the system itself "
    "(C:\\Program Files\\...); the test expects them inside the Wine prefix of a Linux host";
const char *const WineFonts =
    "Wine's fonts draw and measure otherwise than the Linux build's, which the test's pixels and "
    "widths are of";
const char *const ByteNames =
    "names are UTF-16 on Windows: there are no names of code page 932 bytes";
const char *const NoFork =
    "the write stopped half-way is made by a forked child of the test, which Windows has not "
    "(platform_replacekill_test stops a writer half-way under Wine)";
const char *const LocalAppData =
    "on Windows the kept copies' folder is there without HOME: the user's local application "
    "data";
const char *const MenuPlace =
    "Qt for Windows places a menu opened from the keyboard otherwise than Qt for Linux";

struct Skip {
    const char *test; // suite.name; a '*' at the end stands for any rest
    const char *reason;
};

const Skip skips[] = {
    {"FailureText.AFileThatCannotBeReadOrWrittenIsNamedWithTheReason", NativeNames},
    {"FailureText.EachCommandSaysWhatItCouldNotDoFirst", NativeNames},
    {"FailureText.AFileOrTypeWithoutItemsListsThemUnderItsName", NativeNames},
    {"FailureText.ATypeWithoutItsSectionIsGivenTheEditorsDefaults", NativeNames},
    {"FailureText.AFileWithoutTheColourSectionIsNoColourFile", NativeNames},
    {"FailureText.AThemeNamesItsFileAndTheReasonBelowIt", NativeNames},
    {"FailureText.TheRarerReasonsAreWordedWithWhatToDo", NativeNames},
    {"ThemeTest.ABadThemeOrUnwrittenEditsKeptChangeNothing", NativeNames},
    {"LoadTypeTest.ATypeWithoutColoursIsRefusedWithoutAQuestionAndChangesNothing", NativeNames},
    {"AllTypesTest.NeedsColoursAndReportsAFailedWrite", NativeNames},
    {"SaveAsTest.ACancelOrAFailedWriteChangesNothing", NativeNames},
    {"FileCommandsTest.AFileWithoutColoursIsRefusedWithOneMessageAndChangesNothing", NativeNames},
    {"FileCommandsTest.AFailedOverwriteIsReportedAndNeverShownAsDone", NativeNames},
    {"FileCommandsTest.ReadOnlyFilesAreReportedByBothWritesAndNeverShownAsDone", NativeNames},
    {"FileCommandsTest.AColourFileGoneWithItsFolderIsReportedAndNotShownAsDone", NativeNames},
    {"FileCommandsTest.ChoosingTheSettingsFileListsThirtyTypesAndKeepsTheOldListOnFailure",
     NativeNames},
    {"FileCommandsTest.AFailedDirectWriteIsReportedAndCreatesNothing", NativeNames},
    {"FileCommandsTest."
     "ADamagedMissingOrFolderPathNamedOnTheCommandLineIsReportedAndChangesNothing",
     NativeNames},
    {"FileCommandsTest.TheOpenDialogOffersItsPatternThenTheLastChoiceAndTheDefaultAfterACancel",
     WindowsFolders},
    {"FileCommandsTest.WithoutAWinePrefixTheSettingsDialogStartsAtHome", WindowsFolders},
    {"FileCommandsTest.BothDialogsStartBesideTheEditorsOneSakuraIniUntilTheUserChooses",
     WindowsFolders},
    {"WindowTest.StartClearsThePathsAndSetsUpTheFileDialogs", WindowsFolders},
    {"FileChoicesTest.EachDialogStartsWhereItsCaseSays", WindowsFolders},
    {"WindowTest.ControlsSitWhereTheLayoutPutsThemWithTheirCaptions", WineFonts},
    {"PreviewPainter.*", WineFonts},
    {"ItemListTest.AFocusedLabelPaintsItsCaptionAsAFocusableLabelDoes", WineFonts},
    {"CommandMenuTest.OpensOnARightClickAnywhereAndFromTheKeyboard", MenuPlace},
    {"FileCommandsTest.ANameInCodePage932KeepsItsBytesFromTheDialogToTheWrite", ByteNames},
    {"FileCommandsTest.AHalfWrittenFileIsPutBackAndTheUserIsTold", NoFork},
    {"PutBackTest.ACancelledListWritesNothingAndNoKeptWriteIsSaid", LocalAppData},
};

bool matches(const std::string &name, const std::string &pattern)
{
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return name == pattern;
}

// A skip given as the test starts is seen by gtest before the test's body, as the test's own
// GTEST_SKIP in its set-up would be.
class WineSkips : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &test) override
    {
        const std::string name = std::string(test.test_suite_name()) + '.' + test.name();
        for (const Skip &skip : skips) {
            if (matches(name, skip.test))
                GTEST_SKIP() << "under Wine: " << skip.reason;
        }
    }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new WineSkips);
    return true;
}();

} // namespace

} // namespace pigmara
