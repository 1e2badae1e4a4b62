// The masked text box's input rules without a window: typing sequences per
// mask, the caret after grouping, pastes, input-method commits, the guide.

#include "MaskEditor.h"

#include <gtest/gtest.h>

using namespace vel::tb;

namespace {

// Sets just the mask and the length, leaving the other fields at their defaults; a maxLength of 0
// means no limit. Tests take a fresh editor because it remembers state between keys, such as
// whether the last one was Backspace.
MaskEditor Editor(int mask, int maxLength = 0)
{
    MaskEditor e;
    e.mask = mask;
    e.maxLength = maxLength;
    return e;
}

const QString kBs = QStringLiteral("\b");

} // namespace

// ---- typing sequences -------------------------------------------------------

struct TypingCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only characters that are valid there.
    const char* name;
    int mask;
    int maxLength;
    QString typed;  // "\b" is Backspace, "\x03" Ctrl+C, "\r" Enter
    QString text;
    // Counted in the finished text with its separators: "123" typed under the postal mask gives
    // "123-" and a caret of 4.
    int caret;
    // One for each refused key, added up over the whole sequence.
    int wrongSounds;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, GivesTextCaretAndSounds)
{
    const TypingCase& c = GetParam();
    MaskEditor e = Editor(c.mask, c.maxLength);
    // Feeds the string key by key into an empty box, each key acting on the state the previous one
    // left. The result holds the final text and caret and the total of sounds.
    const Step s = e.TypeText(EditState{}, c.typed);
    EXPECT_EQ(s.state.text, c.text);
    EXPECT_EQ(s.state.caret, c.caret);
    EXPECT_EQ(s.wrongSounds, c.wrongSounds);
}

// Backspace after a full group shows how grouping works. "123" becomes "123-" with the caret at 4;
// Backspace removes the dash, grouping puts it back, and the caret stays at 3. A second Backspace
// removes the 3 and leaves "12". In phone numbers 02 is a two-digit area code and the others here
// have three digits. Up to four local digits stay together, and the fifth splits off the last
// four: "0212345" gives "02)1-2345".
INSTANTIATE_TEST_SUITE_P(
    Masks, Typing,
    ::testing::Values(
        // Anything goes without a mask; MaxLength holds the box to its length.
        TypingCase{"NotAnything", MK_NOT_VTB, 0, "a1 -", "a1 -", 4, 0},
        TypingCase{"NotKorean", MK_NOT_VTB, 0, QString::fromUtf8("가1나"), QString::fromUtf8("가1나"), 3, 0},
        TypingCase{"NotMaxLength", MK_NOT_VTB, 3, "abcd", "abc", 3, 1},
        TypingCase{"NotMaxLengthBackspace", MK_NOT_VTB, 3, "abc\bd", "abd", 3, 0},
        TypingCase{"UnknownMaskActsAsNot", 9, 0, "a1", "a1", 2, 0},
        TypingCase{"NegativeMaskActsAsNot", -1, 0, "a1", "a1", 2, 0},
        // Letters only.
        TypingCase{"CharRefusesDigits", MK_CHAR_VTB, 0, "a1b9", "ab", 2, 2},
        TypingCase{"CharTakesKorean", MK_CHAR_VTB, 0, QString::fromUtf8("한글 x"), QString::fromUtf8("한글 x"), 4, 0},
        // Digits only.
        TypingCase{"NumberRefusesOthers", MK_NUMBER_VTB, 0, "1a 2-3\r\x03", "123", 3, 5},
        TypingCase{"NumberRefusesKorean", MK_NUMBER_VTB, 0, QString::fromUtf8("12가"), "12", 2, 1},
        TypingCase{"NumberKoreanKeepsOneDigit", MK_NUMBER_VTB, 0, QString::fromUtf8("1가"), "1", 1, 1},
        TypingCase{"NumberMaxLength", MK_NUMBER_VTB, 2, "123", "12", 2, 1},
        // Postal code ###-###.
        TypingCase{"PostThreeShowDash", MK_POST_VTB, 0, "123", "123-", 4, 0},
        TypingCase{"PostSix", MK_POST_VTB, 0, "123456", "123-456", 7, 0},
        TypingCase{"PostSeventhRefused", MK_POST_VTB, 0, "1234567", "123-456", 7, 1},
        TypingCase{"PostBackspaceKeepsDash", MK_POST_VTB, 0, "123\b", "123-", 3, 0},
        TypingCase{"PostBackspaceTwice", MK_POST_VTB, 0, "123\b\b", "12", 2, 0},
        TypingCase{"PostBackspaceOnFull", MK_POST_VTB, 0, "123456\b", "123-45", 6, 0},
        TypingCase{"PostLetterRefused", MK_POST_VTB, 0, "1a2", "12", 2, 1},
        // Phone numbers.
        TypingCase{"PhoneSeoulArea", MK_PHON_VTB, 0, "02", "02)", 3, 0},
        TypingCase{"PhoneSeoulShortLocal", MK_PHON_VTB, 0, "021234", "02)1234", 7, 0},
        TypingCase{"PhoneSeoulFiveLocal", MK_PHON_VTB, 0, "0212345", "02)1-2345", 9, 0},
        TypingCase{"PhoneSeoulFull", MK_PHON_VTB, 0, "0212345678", "02)1234-5678", 12, 0},
        TypingCase{"PhoneOtherArea", MK_PHON_VTB, 0, "0311234567", "031)123-4567", 12, 0},
        TypingCase{"PhoneMobile", MK_PHON_VTB, 0, "01012345678", "010)1234-5678", 13, 0},
        TypingCase{"PhoneLoneZero", MK_PHON_VTB, 0, "0", "0", 1, 0},
        TypingCase{"PhoneTwoOfThreeArea", MK_PHON_VTB, 0, "03", "03", 2, 0},
        TypingCase{"PhoneFullRefusesMore", MK_PHON_VTB, 0, "010123456789", "010)1234-5678", 13, 1},
        // Resident number ######-#######.
        TypingCase{"JuminSixShowDash", MK_JUMIN_VTB, 0, "123456", "123456-", 7, 0},
        TypingCase{"JuminFull", MK_JUMIN_VTB, 0, "1234561234567", "123456-1234567", 14, 0},
        TypingCase{"JuminFourteenthRefused", MK_JUMIN_VTB, 0, "12345612345678", "123456-1234567", 14, 1},
        // Business number ###-##-#####.
        TypingCase{"CorpThree", MK_CORP_VTB, 0, "123", "123-", 4, 0},
        TypingCase{"CorpFour", MK_CORP_VTB, 0, "1234", "123-4", 5, 0},
        TypingCase{"CorpFive", MK_CORP_VTB, 0, "12345", "123-45-", 7, 0},
        TypingCase{"CorpFull", MK_CORP_VTB, 0, "12345678901", "123-45-67890", 12, 1},
        // Card number ####-####-####-####.
        TypingCase{"CreditFour", MK_CREDIT_VTB, 0, "1234", "1234-", 5, 0},
        TypingCase{"CreditEight", MK_CREDIT_VTB, 0, "12345678", "1234-5678-", 10, 0},
        TypingCase{"CreditTwelve", MK_CREDIT_VTB, 0, "123456789012", "1234-5678-9012-", 15, 0},
        TypingCase{"CreditSixteen", MK_CREDIT_VTB, 0, "1234567890123456", "1234-5678-9012-3456", 19, 0},
        TypingCase{"CreditSeventeenthRefused", MK_CREDIT_VTB, 0, "12345678901234567", "1234-5678-9012-3456", 19, 1},
        // Custom masks are not filtered.
        TypingCase{"CustomNotFiltered", MK_CUSTOM_VTB, 0, "a1-", "a1-", 3, 0}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// ---- key filter ---------------------------------------------------------------

TEST(MaskKeyFilter, HostSeesEveryKeyAsTyped)
{
    MaskEditor e = Editor(MK_NUMBER_VTB);
    const Step s = e.TypeText(EditState{}, QString::fromUtf8("1a\r\x03가"));
    // The entries are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(s.keyPresses.size(), 5);
    EXPECT_EQ(s.keyPresses[0], '1');
    EXPECT_EQ(s.keyPresses[1], 'a');
    // Enter and Ctrl+C are refused by the number mask and still reach the host, as codes 13 and 3.
    EXPECT_EQ(s.keyPresses[2], 13);
    EXPECT_EQ(s.keyPresses[3], 3);
    EXPECT_EQ(s.keyPresses[4], KeyAsciiOf(U'가'));
    EXPECT_EQ(s.state.text, "1");
}

TEST(MaskKeyFilter, BackspaceIsNeverRefused)
{
    // Counts through the masks by value, which relies on their constants being consecutive from
    // MK_NOT_VTB to MK_CUSTOM_VTB.
    for (int mask = MK_NOT_VTB; mask <= MK_CUSTOM_VTB; ++mask) {
        MaskEditor e = Editor(mask, 1);
        // A text length of 40 is far over every mask's limit and over the maxLength of 1, so any
        // length check that applied to Backspace would refuse it.
        const KeyVerdict v = e.FilterKey(kKeyBackspace, 40, 0, {});
        EXPECT_EQ(v.key, kKeyBackspace) << "mask " << mask;
        EXPECT_FALSE(v.wrongSound) << "mask " << mask;
        EXPECT_TRUE(e.lastKeyBackspace);
        e.FilterKey('a', 0, 0, {});
        // The flag describes the latest key only: an ordinary key clears it again.
        EXPECT_FALSE(e.lastKeyBackspace);
    }
}

TEST(MaskKeyFilter, FullBoxTakesAKeyOverASelection)
{
    MaskEditor e = Editor(MK_POST_VTB);
    // Seven characters are a complete postal code such as "123-456". With nothing selected a
    // further digit is refused, but one selected character makes room for it.
    EXPECT_TRUE(e.FilterKey('7', 7, 0, {}).wrongSound);
    const KeyVerdict v = e.FilterKey('7', 7, 1, {});
    EXPECT_FALSE(v.wrongSound);
    EXPECT_EQ(v.key, '7');

    // The state holds text, caret, selection start and selection length, so the 6 at index 6 is
    // selected and the typed 7 takes its place.
    const Step s = e.Type(EditState{"123-456", 7, 6, 1}, '7');
    EXPECT_EQ(s.state.text, "123-457");
}

TEST(MaskKeyFilter, KoreanCodesAreNegativeDoubleByteValues)
{
    // 0xB0A1 is 45217; read as a signed 16-bit number it is 45217 - 65536 = -20319.
    EXPECT_EQ(KeyAsciiOf(U'가'), -20319);  // 0xB0A1
    EXPECT_EQ(KeyAsciiOf(U'A'), 65);
    EXPECT_EQ(KeyAsciiOf(U'\U0001F600'), '?');  // not in the code page
    EXPECT_LT(KeyAsciiOf(U'힣'), 0);
}

TEST(MaskKeyFilter, LockedBoxRunsTheFilterButTakesNoText)
{
    MaskEditor e = Editor(MK_NUMBER_VTB);
    e.locked = true;
    // The 3 passes the filter but is not inserted, and the a is refused with a sound. Both keys
    // are reported to the host, so locking affects the text and not the key handling.
    const Step s = e.TypeText(EditState::AtEnd("12"), "3a");
    EXPECT_EQ(s.state.text, "12");
    EXPECT_EQ(s.wrongSounds, 1);
    EXPECT_EQ(s.keyPresses.size(), 2);
    // Pasting is a separate route into the text and has to respect the lock too.
    const Step p = e.Type(EditState::AtEnd("12"), kKeyPaste, "999");
    EXPECT_EQ(p.state.text, "12");
}

// ---- paste ----------------------------------------------------------------------

struct PasteCase {
    const char* name;
    int mask;
    int maxLength;
    // The box before the paste; the caret and selection matter for the plain mask, which inserts
    // at that place.
    EditState before;
    QString clipboard;
    QString text;
    int caret;
    // Whether the host is told of the paste as one key press. In this table the plain mask reports
    // it and the digit masks do not.
    bool keyPress;
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, CtrlV)
{
    const PasteCase& c = GetParam();
    MaskEditor e = Editor(c.mask, c.maxLength);
    // The third argument is the clipboard's text, used with the paste key.
    const Step s = e.Type(c.before, kKeyPaste, c.clipboard);
    EXPECT_EQ(s.state.text, c.text);
    EXPECT_EQ(s.state.caret, c.caret);
    EXPECT_EQ(s.keyPresses.size(), c.keyPress ? 1 : 0);
    // Characters that do not fit are dropped silently, whereas typing them one by one would sound.
    EXPECT_EQ(s.wrongSounds, 0);
}

// The digit masks replace the whole box with the digits of the clipboard: "999" disappears and
// "Tel. 010-1234-5678" leaves "01012345678". The plain mask inserts instead. With a limit of 5,
// "abc" has room for two more characters and takes "de" from "defgh". A selection frees its room
// first, so four selected characters can be replaced by four new ones in a box that is full.
INSTANTIATE_TEST_SUITE_P(
    Masks, Paste,
    ::testing::Values(
        PasteCase{"NumberDigitsOnly", MK_NUMBER_VTB, 0, EditState::AtEnd("999"), "Tel. 010-1234-5678",
                  "01012345678", 11, false},
        PasteCase{"PhoneGrouped", MK_PHON_VTB, 0, EditState::At("02)", 1), "Tel. 010-1234-5678",
                  "010)1234-5678", 13, false},
        PasteCase{"PostDropsBeyondSix", MK_POST_VTB, 0, EditState{}, "12345678", "123-456", 7, false},
        PasteCase{"CreditSixteen", MK_CREDIT_VTB, 0, EditState{}, "1234 5678 9012 3456",
                  "1234-5678-9012-3456", 19, false},
        PasteCase{"NotInsertsAtCaret", MK_NOT_VTB, 0, EditState::At("ad", 1), "bc", "abcd", 3, true},
        PasteCase{"NotKeepsToMaxLength", MK_NOT_VTB, 5, EditState::AtEnd("abc"), "defgh", "abcde", 5, true},
        PasteCase{"NotReplacesSelection", MK_NOT_VTB, 4, EditState{"abcd", 4, 0, 4}, "wxyz", "wxyz", 4, true}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// ---- input-method commits -----------------------------------------------------------

TEST(MaskCommit, GoesThroughTheKeyFilter)
{
    MaskEditor number = Editor(MK_NUMBER_VTB);
    Step s = number.Commit(EditState::AtEnd("12"), QString::fromUtf8("가"));
    EXPECT_EQ(s.state.text, "12");
    EXPECT_EQ(s.wrongSounds, 1);
    // A commit whose characters are all refused leaves the text alone and must not report a
    // change.
    EXPECT_EQ(s.changes, 0);

    MaskEditor plain = Editor(MK_NOT_VTB, 3);
    // One character is present and the limit is 3, so two of the three fit and the last one
    // sounds. The host sees three key presses but a single change, because the accepted characters
    // arrive together.
    s = plain.Commit(EditState::AtEnd(QString::fromUtf8("가")), QString::fromUtf8("나다라"));
    EXPECT_EQ(s.state.text, QString::fromUtf8("가나다"));
    EXPECT_EQ(s.wrongSounds, 1);
    EXPECT_EQ(s.keyPresses.size(), 3);
    EXPECT_EQ(s.changes, 1);

    MaskEditor chars = Editor(MK_CHAR_VTB);
    // The filter judges each character by itself: the letter stays although the digit after it is
    // refused.
    s = chars.Commit(EditState{}, QString::fromUtf8("한1"));
    EXPECT_EQ(s.state.text, QString::fromUtf8("한"));
    EXPECT_EQ(s.wrongSounds, 1);
}

// ---- grouping and the caret -----------------------------------------------------------

TEST(MaskRewrite, DeleteKeyDoesNotStepOverTheDash)
{
    MaskEditor e = Editor(MK_POST_VTB);
    // Delete in front of the dash takes it away, grouping puts it back and
    // the caret stays in front of it.
    Step s = e.PressDelete(EditState::At("123-", 3));
    EXPECT_EQ(s.state.text, "123-");
    EXPECT_EQ(s.state.caret, 3);

    // Deleting the 1 leaves "23-456". The digits 23456 are then grouped anew, so the 4 moves in
    // front of the dash and the result is "234-56".
    s = e.PressDelete(EditState::At("123-456", 0));
    EXPECT_EQ(s.state.text, "234-56");
    EXPECT_EQ(s.state.caret, 0);
}

TEST(MaskRewrite, PlainRewriteReportsTheBareDigitsFirst)
{
    // "12-" (after the 3 was deleted) becomes "12" through an ordinary
    // change of its own, so the host hears of two changes.
    MaskEditor e = Editor(MK_POST_VTB);
    // Deletes the 3 at index 2. Two digits do not fill the first group, so no dash is put back.
    const Step s = e.PressDelete(EditState::At("123-", 2));
    EXPECT_EQ(s.state.text, "12");
    EXPECT_EQ(s.state.caret, 2);
    EXPECT_EQ(s.changes, 2);
}

TEST(MaskRewrite, TypingInTheMiddleRegroups)
{
    MaskEditor e = Editor(MK_CREDIT_VTB);
    // The 9 goes in at index 2 and makes the digits 129345678, which regroup as 1293, 4567 and 8.
    // The caret stands right after the 9, before the first dash, so it needs no further step. The
    // last group is incomplete and gets no dash.
    const Step s = e.Type(EditState::At("1234-5678-", 2), '9');
    EXPECT_EQ(s.state.text, "1293-4567-8");
    EXPECT_EQ(s.state.caret, 3);
}

TEST(MaskRewrite, AssignedTextIsGrouped)
{
    // The text as assigned and as it must read after grouping. The separators in the input are
    // ignored, so "1-2-3-4" counts as four digits and becomes "123-4".
    struct Row { int mask; QString in; QString out; };
    const Row rows[] = {
        {MK_POST_VTB, "123456", "123-456"},
        {MK_POST_VTB, "1-2-3-4", "123-4"},
        {MK_JUMIN_VTB, "9001011234567", "900101-1234567"},
        {MK_CORP_VTB, "1234567890", "123-45-67890"},
        {MK_PHON_VTB, "02-1234-5678", "02)1234-5678"},
        {MK_PHON_VTB, "", ""},
        {MK_NUMBER_VTB, "1-2", "1-2"},
        {MK_CUSTOM_VTB, "1-2", "1-2"},
    };
    for (const Row& r : rows) {
        MaskEditor e = Editor(r.mask);
        // Assigned text passes through grouping and not through the key filter. That is why "1-2"
        // stays as it is under the number mask, although a typed dash would be refused there.
        EXPECT_EQ(e.Changed(EditState::AtEnd(r.in)).state.text, r.out) << r.mask << " " << r.in.toStdString();
    }
}

TEST(MaskRewrite, PhoneCaretStaysAtTheLimit)
{
    MaskEditor e = Editor(MK_PHON_VTB);
    e.KeyDown(0);
    // 14 characters reach the inner limit: the caret does not step on.
    const Rewriting r = e.Rewrite("0101)1234-5678", 13);
    // The input holds 12 digits, one more than a full mobile number. The area code takes three and
    // the last four are split off, so the middle group grows to the five digits 11234.
    EXPECT_EQ(r.text, "010)11234-5678");
    EXPECT_EQ(r.caret, 13);
}

// ---- guide -----------------------------------------------------------------------------

TEST(MaskGuide, PatternsAndLimits)
{
    // The limit is one more than the length of the full pattern: "###-###" has 7 characters and a
    // limit of 8. A limit of 0 means there is none.
    struct Row { int mask; QString pattern; int limit; };
    const Row rows[] = {
        {MK_NOT_VTB, "", 0},          {MK_CHAR_VTB, "", 0},
        {MK_NUMBER_VTB, "", 0},       {MK_POST_VTB, "###-###", 8},
        {MK_PHON_VTB, "", 14},        {MK_JUMIN_VTB, "######-#######", 15},
        {MK_CORP_VTB, "###-##-#####", 13}, {MK_CREDIT_VTB, "####-####-####-####", 20},
        {MK_CUSTOM_VTB, "##@##", 0},  {42, "", 0},
    };
    for (const Row& r : rows) {
        // The second argument is the custom pattern, which is used for the custom mask and ignored
        // for the others, including the unknown mask 42.
        EXPECT_EQ(GuidePattern(r.mask, "##@##"), r.pattern) << r.mask;
        EXPECT_EQ(LengthLimit(r.mask, 0), r.limit) << r.mask;
    }
    // The plain mask derives its limit from maxLength, 10 + 1 = 11. The postal mask has a fixed
    // limit, so the same maxLength leaves it at 8.
    EXPECT_EQ(LengthLimit(MK_NOT_VTB, 10), 11);
    EXPECT_EQ(LengthLimit(MK_POST_VTB, 10), 8);
}

TEST(MaskGuide, PromptCharactersAndBlanks)
{
    // Each # becomes the prompt character and each @ a blank; the dash in the next pattern is kept
    // as it is.
    EXPECT_EQ(GuideText("##@##", "_"), "__ __");
    EXPECT_EQ(GuideText("###-###", "*"), "***-***");
    EXPECT_EQ(GuideRest("___-___", 0), "___-___");
    // The number is how many characters the box already holds. Four of them cover "___-" and leave
    // "___" of the guide to show; a number past its end gives an empty string.
    EXPECT_EQ(GuideRest("___-___", 4), "___");
    EXPECT_EQ(GuideRest("___-___", 7), "");
    EXPECT_EQ(GuideRest("___-___", 9), "");
}

TEST(MaskGuide, CustomGuideCutsTheSixthCharacterOnlyWhileShown)
{
    MaskEditor e = Editor(MK_CUSTOM_VTB);
    // The pattern is five characters long, so the sixth typed character is the first one without a
    // place in the guide.
    e.customMask = "##@##";
    e.maskShow = true;
    Step s = e.TypeText(EditState{}, "abcdef");
    EXPECT_EQ(s.state.text, "abcde");
    EXPECT_EQ(s.state.caret, 5);
    // The f is cut from the text and not refused as a key, so no sound is counted.
    EXPECT_EQ(s.wrongSounds, 0);

    e.maskShow = false;
    s = e.TypeText(EditState{}, "abcdef");
    EXPECT_EQ(s.state.text, "abcdef");

    // Masks without a guide never cut.
    MaskEditor n = Editor(MK_NUMBER_VTB);
    // Asking for the guide is not enough: the number mask has no pattern, so HasGuide stays false
    // and even a long text is left uncut.
    n.maskShow = true;
    EXPECT_FALSE(n.GuideCut("123456789012345").has_value());
    EXPECT_FALSE(n.HasGuide());
}
