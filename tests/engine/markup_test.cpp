/*
 * Checks the markup parser on literal strings, without drawing anything. Text goes through parse
 * into paragraphs of styled spans, while plainText and visibleLength reduce the same markup to
 * what a reader sees, and escape turns plain text into markup that shows unchanged. The cases
 * settle what counts as a tag, how tags nest and close, and how colours, images and effect
 * parameters are read. One test goes through RichLabel to show that separate appends are parsed as
 * one text.
 */
#include "engine/markup.h"
#include "engine/rich_label.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::markup;

namespace {

// One row of the counting table: the markup and the number of characters it should show. Line
// breaks count for nothing and an image counts as one.
struct CountCase {
    const char16_t* text;
    int visible;
};

// GoogleTest prints a parameter through this operator, which it finds because it sits in the same
// namespace as CountCase. A failing case then names its text.
std::ostream& operator<<(std::ostream& os, const CountCase& c) {
    return os << QString::fromUtf16(c.text).toStdString();
}

class VisibleCount : public testing::TestWithParam<CountCase> {};

} // namespace

TEST_P(VisibleCount, SkipsTagsAndLineBreaks) {
    EXPECT_EQ(visibleLength(GetParam().text), GetParam().visible);
}

// In the image row, x, the picture and y make 3, and the path is not counted. In the last row [lb]
// stands for one bracket and the rest is literal, so "[lb]" counts 1 and "lb]" counts 3.
INSTANTIATE_TEST_SUITE_P(
    Markup, VisibleCount,
    testing::Values(CountCase{u"[center][color=red]ab[/color]", 2}, CountCase{u"", 0},
                    CountCase{u"a\nb\n\nc", 3},
                    CountCase{u"[font_size=30]Power: 12[/font_size]", 9},
                    CountCase{u"x[img=30x30]assets/prestigestar.png[/img]y", 3},
                    CountCase{u"[Random Dialogue]", 17},
                    // A letter and its combining marks are one character, even when a tag
                    // stands between them.
                    CountCase{u"Z\u0351\u0300a\u0316", 2},
                    CountCase{u"[color=red]e[/color]\u0301", 1}, CountCase{u"[lb]lb]", 4}));

TEST(Markup, EscapedTextShowsExactlyAsWritten) {
    const QString cases[] = {
        QStringLiteral("[img]x.png[/img]"),
        QStringLiteral("[color=red]Bob[/color]"),
        QStringLiteral("[lb]"),
        QStringLiteral("a]b[c"),
        QStringLiteral("[[["),
        QStringLiteral("[center]"),
    };
    for (const QString& plain : cases) {
        const QString shown = plainText(escape(plain));
        EXPECT_EQ(shown.toStdString(), plain.toStdString());
        // size() counts UTF-16 units, which equals visible characters only because these cases
        // hold no line breaks, combining marks or surrogate pairs. Keep that in mind when adding
        // one.
        EXPECT_EQ(visibleLength(escape(plain)), plain.size()) << plain.toStdString();
    }
    // Escaped text inside the game's own tags keeps their style.
    const Document doc =
        parse(QStringLiteral("[color=cyan]") + escape(u"[b]x") + QStringLiteral("[/color]"));
    // A single span shows that the escaped bracket does not split the run it stands in.
    ASSERT_EQ(doc.paragraphs.front().spans.size(), 1);
    EXPECT_EQ(doc.paragraphs.front().spans.front().text, "[b]x");
    EXPECT_EQ(doc.paragraphs.front().spans.front().style.color, QColor(0, 255, 255));
}

TEST(Markup, TextThatIsNoTagShowsLiterally) {
    // Each entry fails in its own way: an unknown name, a missing or unusable value, an image size
    // with one number, a name that merely begins like an effect's, a bracket never closed, or a
    // line break inside the brackets. The whole input must come back, brackets included.
    for (const char16_t* text :
         {u"[Random Dialogue]", u"[color]x", u"[font_size=big]x", u"[font_size=-3]x", u"[img=50]x",
          u"[pulsing]x", u"[b]x[/b]", u"[/nothing]", u"a[b", u"[center\n]x", u"[]"}) {
        EXPECT_EQ(plainText(text), QString::fromUtf16(text))
            << QString::fromUtf16(text).toStdString();
    }
}

TEST(Markup, ColourNamesIgnoreCaseAndCoverTheTextsOwnNames) {
    EXPECT_EQ(parseColor(u"LightCoral"), parseColor(u"lightcoral"));
    EXPECT_EQ(parseColor(u"LIGHTCORAL"), QColor(0xf0, 0x80, 0x80));
    // Every name the texts write resolves to a colour.
    for (const char16_t* name :
         {u"yellow",         u"red",        u"cornflowerblue", u"green",      u"cyan",
          u"white",          u"pink",       u"lightgray",      u"gold",       u"moccasin",
          u"lightsteelblue", u"brown",      u"orange",         u"lawngreen",  u"darkcyan",
          u"khaki",          u"plum",       u"peru",           u"orangered",  u"olivedrab",
          u"mediumpurple",   u"dodgerblue", u"redorange",      u"purple",     u"orchid",
          u"lightskyblue",   u"goldenrod",  u"blue",           u"lightcoral", u"gray"}) {
        EXPECT_TRUE(parseColor(name).has_value()) << QString::fromUtf16(name).toStdString();
    }
    // The markup's green is full green. QColor's own named "green" is the darker SVG one, (0, 128,
    // 0), so names cannot simply be passed on to QColor.
    EXPECT_EQ(parseColor(u"green"), QColor(0, 255, 0));
    EXPECT_FALSE(parseColor(u"notacolour").has_value());
    EXPECT_FALSE(parseColor(u"").has_value());
}

TEST(Markup, HexColoursCarryAlphaLast) {
    // QColor reads eight hex digits with alpha first, so this form needs its own reading. Here the
    // last two digits, 40, are the alpha.
    EXPECT_EQ(parseColor(u"#ffffff40"), QColor(255, 255, 255, 0x40));
    EXPECT_EQ(parseColor(u"#00ffff"), QColor(0, 255, 255));
    EXPECT_EQ(parseColor(u"#f80"), QColor(0xff, 0x88, 0x00));
    // In the short forms each digit is doubled: f, 8, 0, 8 become ff, 88, 00, 88.
    EXPECT_EQ(parseColor(u"#f808"), QColor(0xff, 0x88, 0x00, 0x88));
    EXPECT_FALSE(parseColor(u"#12345").has_value());
    EXPECT_FALSE(parseColor(u"#gg0000").has_value());
}

TEST(Markup, ClosingTagEndsTheInnermostOfItsKind) {
    const Document doc = parse(u"[color=red]a[color=blue]b[/color]c[/color]d");
    const QList<Span>& spans = doc.paragraphs.front().spans;
    ASSERT_EQ(spans.size(), 4);
    // The colours behave as a stack: red, then blue on top, then red again once the first closing
    // tag removes blue, and no colour after the second.
    EXPECT_EQ(spans[0].style.color, QColor(Qt::red));
    EXPECT_EQ(spans[1].style.color, QColor(Qt::blue));
    EXPECT_EQ(spans[2].style.color, QColor(Qt::red));
    EXPECT_FALSE(spans[3].style.color.isValid());
}

TEST(Markup, UnclosedTagsRunToTheEndAndStrayEndsAreDropped) {
    const Document doc = parse(u"[/color][center][font_size=40][color=red]ab\ncd[/font_size]e");
    ASSERT_EQ(doc.paragraphs.size(), 2);
    EXPECT_EQ(doc.paragraphs[0].align, Align::Center);
    EXPECT_EQ(doc.paragraphs[1].align, Align::Center);
    const QList<Span>& second = doc.paragraphs[1].spans;
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].text, "cd");
    // Styles carry over the line break, so the second paragraph starts with the size and colour
    // opened in the first.
    EXPECT_EQ(second[0].style.fontSize, 40);
    EXPECT_EQ(second[1].text, "e");
    // The size was opened before the colour yet closes first, and the colour stays in force. A
    // fontSize of 0 means that none is set.
    EXPECT_EQ(second[1].style.fontSize, 0);
    EXPECT_EQ(second[1].style.color, QColor(Qt::red));
    // Closing tags of a known kind with nothing to close vanish, unlike "[/nothing]" above, which
    // is shown.
    EXPECT_EQ(plainText(u"[/color][/wave]x[/img]"), "x");
}

TEST(Markup, TagsOpenedInOneAppendCloseInALaterOne) {
    RichLabel log("LootLog");
    log.appendText("[center]Loot");
    log.appendText("\n[color=red][shake rate=20.0 level=5 connected=1]Omen");
    log.appendText(" stirs[/shake]");
    log.appendText("[/color] and\nfades");
    EXPECT_EQ(log.lineCount(), 3);
    const Document doc = parse(log.text());
    ASSERT_EQ(doc.paragraphs.size(), 3);
    const QList<Span>& middle = doc.paragraphs[1].spans;
    ASSERT_EQ(middle.size(), 2);
    // Two appends with the same style come out as one span, so the seam between them leaves no
    // trace in the document.
    EXPECT_EQ(middle[0].text, "Omen stirs");
    EXPECT_EQ(middle[0].style.color, QColor(Qt::red));
    EXPECT_EQ(middle[0].style.shake, (Shake{20.0, 5.0, true}));
    EXPECT_EQ(middle[1].text, " and");
    EXPECT_FALSE(middle[1].style.color.isValid());
    EXPECT_FALSE(middle[1].style.animated());
    // The centre opened in the first append holds for every later line.
    EXPECT_EQ(doc.paragraphs[2].align, Align::Center);
}

TEST(Markup, AlignmentStartsItsOwnParagraph) {
    const Document doc = parse(u"left[right]right[/right]after");
    // The opening tag breaks the line before it, but the closing tag does not break after itself:
    // "after" stays in the right-aligned paragraph.
    ASSERT_EQ(doc.paragraphs.size(), 2);
    EXPECT_EQ(doc.paragraphs[0].align, Align::Left);
    EXPECT_EQ(doc.paragraphs[1].align, Align::Right);
    EXPECT_EQ(blockText(doc.paragraphs[1]), "rightafter");
}

TEST(Markup, ImagesTakeAnAssetPathAndAnOptionalSize) {
    const Document doc =
        parse(u"[img=50x50]assets/IconHelmetBig.png[/img] [img]assets/prestigestar.png[/img]");
    const QList<Span>& spans = doc.paragraphs.front().spans;
    // The space between the pictures is a text span of its own, so the second picture is at index
    // 2.
    ASSERT_EQ(spans.size(), 3);
    EXPECT_TRUE(spans[0].isImage);
    EXPECT_EQ(spans[0].image, ":/assets/IconHelmetBig.png");
    EXPECT_EQ(spans[0].imageSize, QSize(50, 50));
    EXPECT_EQ(spans[2].image, ":/assets/prestigestar.png");
    // Without a size in the tag, imageSize stays invalid, which tells it apart from a size that
    // was asked for.
    EXPECT_FALSE(spans[2].imageSize.isValid());
    // A path that leaves the asset folder shows no picture (its place is kept).
    for (const char16_t* path :
         {u"/etc/passwd", u"assets/../secret.png", u"../assets/x.png", u"x.png"})
        EXPECT_EQ(imageResource(path), QString()) << QString::fromUtf16(path).toStdString();
    // A refused path still takes up one character, so counts do not depend on whether the picture
    // can be shown.
    EXPECT_EQ(visibleLength(u"[img]/etc/passwd[/img]"), 1);
}

TEST(Markup, EffectsReadTheirParametersAndKeepDefaultsForTheRest) {
    const Document doc = parse(u"[pulse freq=2.5 color=#ff000080 ease=-1.5]a[/pulse]"
                               u"[wave amp=50.0 freq=5.0 connected=0]b[/wave]"
                               u"[shake level=9 rate=oops]c[/shake][url=https://x.example]d[/url]");
    const QList<Span>& spans = doc.paragraphs.front().spans;
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[0].style.pulse, (Pulse{2.5, QColor(255, 0, 0, 128), -1.5}));
    EXPECT_EQ(spans[1].style.wave, (Wave{50.0, 5.0, false}));
    // The unreadable rate falls back to 20 and the absent connected to true, while the valid level
    // beside them is still taken.
    EXPECT_EQ(spans[2].style.shake, (Shake{20.0, 9.0, true}));
    EXPECT_TRUE(spans[3].style.link);
    EXPECT_FALSE(spans[3].style.animated());
}
