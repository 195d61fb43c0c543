/*
 * Draws MarkupText in a real window and judges the result by its pixels. View sets up the window
 * and item, grab() takes a picture, and inkOf finds the box around the pixels of a chosen colour,
 * so red text can be located among other text. Other tests read line counts and scroll positions
 * directly, or call glyphPose at chosen times without a window. Effect time is set by hand, so
 * animation does not depend on the clock.
 */
#include "engine/quick/glyph_effect.h"
#include "engine/quick/markup_text.h"
#include "engine/quick/quick_types.h"
#include "engine/rich_label.h"

#include <QImage>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

namespace {

// One MarkupText alone in an offscreen window on black.
class View {
public:
    explicit View(QSize size = QSize(400, 200)) {
        registerQuickTypes();
        window_.setColor(Qt::black);
        window_.resize(size);
        item_ = new MarkupText(window_.contentItem());
        item_->setWidth(size.width());
        item_->setHeight(size.height());
        // Family and pixel size are fixed because the tests compare pixel positions: thresholds
        // such as 40 or 50 assume lines for a 30-pixel font.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(30);
        item_->setFont(f);
        window_.show();
    }

    MarkupText& item() { return *item_; }
    // One format without alpha makes pictures comparable with == and keeps colour tests free of
    // transparency.
    QImage grab() { return window_.grabWindow().convertToFormat(QImage::Format_RGB32); }

private:
    QQuickWindow window_;
    // Made with the window's content item as its parent, so View does not delete it.
    MarkupText* item_;
};

struct Ink {
    int count = 0;
    // The starting values are the far extremes, so the first match replaces them. With no match,
    // left stays INT_MAX and right -1, so check count before using the box.
    int left = INT_MAX;
    int right = -1;
    int top = INT_MAX;
    int bottom = -1;
    double centreX() const { return (left + right) / 2.0; }
};

// Where the pixels that pass `match` lie.
template <class Match> Ink inkOf(const QImage& img, Match match) {
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (match(QColor(img.pixel(x, y)))) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

bool reddish(const QColor& c) {
    // On black, half-covered edge pixels of red text are too dark to pass, so boxes follow the
    // solid part of the letters. White or grey text fails on green and blue.
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}
bool lit(const QColor& c) {
    return c.red() + c.green() + c.blue() > 120;
}

} // namespace

TEST(MarkupText, AlignsColoursAndSizesWhatItDraws) {
    View view;
    view.item().setText("[center][color=red]MMMM[/color]");
    const Ink centred = inkOf(view.grab(), reddish);
    ASSERT_GT(centred.count, 0);
    // The view is 400 wide, so centred text has its middle at 200; the margin allows for uneven
    // space beside the letters.
    EXPECT_NEAR(centred.centreX(), 200, 6);

    view.item().setText("[right][color=red]MMMM[/color]");
    const Ink right = inkOf(view.grab(), reddish);
    EXPECT_GT(right.right, 390);
    EXPECT_GT(right.left, 200);

    view.item().setText("[color=red]MMMM[/color] [font_size=60][color=red]MMMM[/color]");
    const Ink sized = inkOf(view.grab(), reddish);
    view.item().setText("[color=red]MMMM[/color]");
    const Ink plain = inkOf(view.grab(), reddish);
    // Doubling the font size should about double the letter height; asking for more than 1.5 times
    // leaves room for rounding.
    EXPECT_GT(sized.bottom - sized.top, (plain.bottom - plain.top) * 3 / 2);
    EXPECT_LT(plain.left, 4);
}

TEST(MarkupText, InlineImagesTakeTheirSizeAndMissingOnesKeepTheirPlace) {
    View view;
    view.item().setText("[img=40x40]assets/IconHelmetBig.png[/img][color=red]M[/color]");
    const QImage shot = view.grab();
    // The strip is exactly as wide as the picture, so the red letter after it cannot add to the
    // count.
    const Ink icon = inkOf(shot.copy(0, 0, 40, 200), lit);
    EXPECT_GT(icon.count, 100);
    const Ink after = inkOf(shot, reddish);
    EXPECT_GE(after.left, 40);

    view.item().setText("[img=40x40]assets/NoSuchPicture.png[/img][color=red]M[/color]");
    const QImage missing = view.grab();
    EXPECT_EQ(inkOf(missing.copy(0, 0, 40, 200), lit).count, 0);
    // The letter starts at the same column as with the real picture: the missing one still takes
    // its 40 pixels.
    EXPECT_EQ(inkOf(missing, reddish).left, after.left);
}

TEST(MarkupText, ShowsOnlyTheFirstVisibleCharacters) {
    View view;
    view.item().setText("[center][color=red]MMMMMMMM[/color]\n[color=red]MMMM[/color]");
    const Ink all = inkOf(view.grab(), reddish);
    view.item().setVisibleCharacters(4);
    const Ink half = inkOf(view.grab(), reddish);
    // The left edge stays put because the whole line is laid out and then only partly drawn.
    // Centring just the four shown letters would make the text wander as it is revealed.
    EXPECT_EQ(half.left, all.left);
    EXPECT_NEAR(half.right - half.left, (all.right - all.left) / 2, 8);
    EXPECT_LT(half.bottom, 40); // the second line is not reached
    view.item().setVisibleCharacters(0);
    EXPECT_EQ(inkOf(view.grab(), reddish).count, 0);
    // A limit beyond the 12 characters present shows the whole text.
    view.item().setVisibleCharacters(100000);
    EXPECT_EQ(inkOf(view.grab(), reddish).count, all.count);
}

TEST(MarkupText, CountsDisplayedLinesWithWrappedRowsEach) {
    View view(QSize(200, 400));
    view.item().setText("a\nb\n\nc");
    // The empty line has a row too, giving 4.
    EXPECT_EQ(view.item().lineCount(), 4);
    view.item().setText("a long line that cannot fit in two hundred pixels\nb");
    EXPECT_GT(view.item().lineCount(), 3);
    view.item().setWidth(0);
    // With no width there is nothing to wrap to, so only the written line break divides the text.
    EXPECT_EQ(view.item().lineCount(), 2);
    // The first line has 49 characters and the second 1; the break itself is not counted.
    EXPECT_EQ(view.item().totalCharacters(), 50);
}

TEST(MarkupText, FollowsTheNewestLineAndScrollsToTheTopOnRequest) {
    View view(QSize(300, 100));
    RichLabel log("LootLog");
    log.setScrollFollowing(true);
    view.item().setLabel(&log);
    for (int i = 0; i < 20; ++i)
        log.appendText(QStringLiteral("\nline %1").arg(i));
    // The furthest scroll position is the content height less the view height of 100.
    const qreal end = view.item().contentHeight() - 100;
    ASSERT_GT(end, 0);
    EXPECT_EQ(view.item().contentY(), end);
    // The newest line is the one in view.
    log.appendText("\n[color=red]newest[/color]");
    EXPECT_EQ(view.item().contentY(), view.item().contentHeight() - 100);
    const Ink newest = inkOf(view.grab(), reddish);
    EXPECT_GT(newest.count, 0);
    EXPECT_GT(newest.top, 50);

    log.scrollToTop();
    EXPECT_EQ(view.item().contentY(), 0);
    EXPECT_EQ(inkOf(view.grab(), reddish).count, 0);
    // Scrolled away from the end, a new line leaves the view where the player put it.
    log.appendText("\nmore");
    // Following is still switched on here; it acts only when the view was already at the end.
    EXPECT_EQ(view.item().contentY(), 0);

    log.setScrollFollowing(false);
    log.hide();
    EXPECT_FALSE(view.item().isVisible());
}

// The newest line stays drawn when the text outgrows the view while on show (the clip that
// then starts must clip to the view, not to nothing), and when the text came before the item
// had its size.
TEST(MarkupText, ATextThatOutgrowsItsViewStillDrawsItsNewestLine) {
    View view(QSize(300, 100));
    RichLabel log("LootLog");
    log.setScrollFollowing(true);
    view.item().setLabel(&log);
    log.setText("first");
    // This grab is needed: it draws the text once while it still fits, so the later appends turn
    // clipping on for an item already on show.
    ASSERT_GT(inkOf(view.grab(), lit).count, 0);
    for (int i = 0; i < 6; ++i)
        log.appendText(QStringLiteral("\nline %1").arg(i));
    log.appendText("\n[color=red]newest[/color]");
    ASSERT_GT(view.item().contentHeight(), 100);
    EXPECT_GT(inkOf(view.grab(), reddish).count, 0) << "drawn under the clip";

    // Declared after the view and the label, so it is destroyed before both.
    MarkupText late;
    late.setFont(view.item().font());
    late.setLabel(&log); // all of the text before the item has a size
    late.setParentItem(view.item().parentItem());
    // The first item shows the same label in the same place and would supply the red pixels by
    // itself, so it is hidden.
    view.item().setVisible(false);
    late.setSize(QSizeF(300, 100));
    // Getting a size must move the view to the end, since no append follows that would do it.
    EXPECT_EQ(late.contentY(), late.contentHeight() - 100);
    const Ink newest = inkOf(view.grab(), reddish);
    EXPECT_GT(newest.count, 0);
    EXPECT_GT(newest.top, 50);
}

TEST(MarkupText, EffectsMoveAndTintEachGlyphOverTime) {
    MarkupLayout::Glyph g;
    g.index = 3;
    g.color = QColor(0, 255, 0);
    g.style.pulse = markup::Pulse{1.0, QColor(255, 255, 255, 64), -2.0};
    const QColor base(Qt::white);
    EXPECT_EQ(glyphPose(g, base, 0).color, QColor(0, 255, 0));
    // At a frequency of 1 the pulse is at 0 at the start, full at half a second and back at 0
    // after one second. When full, the glyph has the pulse colour's alpha, 64 of 255.
    const GlyphPose far = glyphPose(g, base, 0.5);
    EXPECT_DOUBLE_EQ(far.pulse, 1.0);
    EXPECT_NEAR(far.color.alphaF(), 64 / 255.0, 0.01);
    EXPECT_DOUBLE_EQ(glyphPose(g, base, 1.0).pulse, 0.0);
    EXPECT_EQ(glyphPose(g, base, 0.5).offset, QPointF());

    g.style = markup::Style();
    g.style.wave = markup::Wave{50.0, 5.0, true};
    double low = 0, high = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const QPointF o = glyphPose(g, base, frame / 60.0).offset;
        EXPECT_EQ(o.x(), 0);
        low = std::min(low, o.y());
        high = std::max(high, o.y());
    }
    // An amplitude of 50 moves a glyph at most 5 pixels down, a tenth of the number in the tag.
    // The second check makes sure that it really swings.
    EXPECT_LE(high, 5.0);
    EXPECT_GT(high - low, 5.0);

    g.style = markup::Style();
    g.style.shake = markup::Shake{20.0, 5.0, true};
    MarkupLayout::Glyph next = g;
    next.index = 4;
    const QPointF a = glyphPose(g, base, 0.26).offset;
    EXPECT_EQ(glyphPose(g, base, 0.26).offset, a); // the same every run
    // The offset depends on the glyph's index as well as on the time, so neighbours move apart
    // even with connected set.
    EXPECT_NE(glyphPose(next, base, 0.26).offset, a);
    EXPECT_NE(glyphPose(g, base, 0.31).offset, a);
    // A level of 5 keeps each axis within half of it, 2.5 pixels either way.
    EXPECT_LE(std::abs(a.x()), 2.5);
    EXPECT_LE(std::abs(a.y()), 2.5);
}

TEST(MarkupText, AnimatedPassagesRedrawWithTheClockAndPlainOnesDoNot) {
    View view;
    view.item().setText("[color=red]still[/color]");
    view.item().setEffectTime(0);
    const QImage still0 = view.grab();
    view.item().setEffectTime(0.3);
    EXPECT_EQ(view.grab(), still0);

    for (const char* effect :
         {"[wave amp=50.0 freq=5.0 connected=1]", "[shake rate=20.0 level=5 connected=1]"}) {
        view.item().setText(QStringLiteral("[color=red]%1moving[/color]").arg(effect));
        view.item().setEffectTime(0);
        const Ink at0 = inkOf(view.grab(), reddish);
        view.item().setEffectTime(0.3);
        const Ink at3 = inkOf(view.grab(), reddish);
        EXPECT_GT(at0.count, 0) << effect;
        // Packs the top left corner into one number, so a shift along either axis counts. Columns
        // stay below 400, so two different corners cannot give the same value.
        EXPECT_NE(at0.top * 1000 + at0.left, at3.top * 1000 + at3.left) << effect;
    }

    // A pulse fades its passage where it stands in the text, frame after frame.
    view.item().setText("first line\n[color=red][pulse freq=1.0 color=#ffffff40 ease=-2.0]"
                        "pulse[/pulse][/color]");
    view.item().setEffectTime(0);
    const Ink bright = inkOf(view.grab(), reddish);
    ASSERT_GT(bright.count, 0);
    EXPECT_GT(bright.top, 30);
    view.item().setEffectTime(0.25);
    const QImage fading = view.grab();
    // A partly faded red can fall below what reddish accepts, so this looser match finds where the
    // passage stands. The white first line still fails it, as its greys have as much green as red.
    const Ink faded = inkOf(fading, [](const QColor& c) { return c.red() > 40 && c.green() < 40; });
    EXPECT_NEAR(faded.top, bright.top, 2);
    EXPECT_NEAR(faded.left, bright.left, 2);
    EXPECT_LT(inkOf(fading, reddish).count, bright.count);
}

TEST(MarkupText, AnimatedTextAfterMarksThatStartAStyleRunStillShows) {
    // The marks join the letter before them although a tag stands between; every glyph of
    // the passage after them must still be drawn, where it would stand without the marks.
    View view;
    const QString wave =
        QStringLiteral("[color=red][wave amp=50.0 freq=5.0 connected=1]MMMM[/wave][/color]");
    view.item().setText(QStringLiteral("MM") + wave);
    const Ink bare = inkOf(view.grab(), reddish);
    view.item().setText(QStringLiteral("MM[color=lime]\u0301\u0301[/color]") + wave);
    // The letters before the passage are not red and the marks are lime, so only the waving
    // letters are measured in both pictures.
    const Ink marked = inkOf(view.grab(), reddish);
    EXPECT_NEAR(marked.left, bare.left, 3);
    EXPECT_NEAR(marked.right, bare.right, 3);
    EXPECT_NEAR(marked.count, bare.count, bare.count / 10);
    // Once a position past the end of the text.
    view.item().setText(
        QStringLiteral("[font_size=0][color=red]\u0301\u0301[wave amp=1e308 freq=nan][lb]"));
    // A size of 0 is refused, so "[font_size=0]" shows as 13 characters. The marks join its last
    // bracket and [lb] adds one, giving 14.
    EXPECT_EQ(view.item().totalCharacters(), 14);
    // Nothing is compared: drawing has to get through the extreme wave values and the joined
    // marks.
    view.grab();
}
