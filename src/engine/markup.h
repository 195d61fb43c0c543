#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>

// The inline tag dialect of every game text:
//   [center] [right] [font_size=N] [color=name|#rgb|#rgba|#rrggbb|#rrggbbaa]
//   [img]path[/img] [img=WxH]path[/img] [url]addr[/url] [url=addr]text[/url]
//   [pulse freq= color= ease=] [wave amp= freq= connected=] [shake rate= level= connected=]
// Each kind of tag keeps its own stack, so a closing tag ends the innermost open tag of its
// kind only; a tag left open runs to the end of the text, and a closing tag with nothing to
// close is dropped. Bracketed text that is no tag of the dialect shows as it stands.
// "[lb]" and "[rb]" stand for literal brackets; escape() uses them.
namespace engine::markup {

enum class Align { Left, Center, Right };

struct Pulse {
    double freq = 1.0;
    QColor color = QColor(255, 255, 255, 64);
    double ease = -2.0;
    bool operator==(const Pulse&) const = default;
};

struct Wave {
    double amp = 20.0;
    double freq = 5.0;
    bool connected = true;
    bool operator==(const Wave&) const = default;
};

struct Shake {
    double rate = 20.0;
    double level = 5.0;
    bool connected = true;
    bool operator==(const Shake&) const = default;
};

struct Style {
    QColor color;     // invalid: the view's own colour
    int fontSize = 0; // 0: the view's own size
    bool link = false;
    std::optional<Pulse> pulse;
    std::optional<Wave> wave;
    std::optional<Shake> shake;

    bool animated() const { return pulse || wave || shake; }
    bool operator==(const Style&) const = default;
};

// A stretch of one paragraph in one style: either text or one image.
struct Span {
    QString text;
    Style style;
    bool isImage = false;
    QString image;   // resource path (":/assets/..."); empty when the path is not an asset
    QSize imageSize; // 0 x 0: the picture's own size
    bool operator==(const Span&) const = default;
};

// Text between two line breaks. The alignment in force where it starts applies to all of it.
struct Paragraph {
    Align align = Align::Left;
    QList<Span> spans;
    int visibleCount = 0;
    bool operator==(const Paragraph&) const = default;
};

struct Document {
    QList<Paragraph> paragraphs;
    int visibleCount = 0;
};

Document parse(QStringView text);

// Marks outside text (player names, town names, server titles) so that it shows exactly as
// written, brackets included.
QString escape(QStringView plain);

// Characters shown: grapheme clusters (a letter with its combining marks is one) and
// images, without tags and line breaks.
int visibleLength(QStringView text);

// The text as shown, tags removed; each image shows as U+FFFC.
QString plainText(QStringView text);

// A colour by name (case-insensitive) or by "#" hex; nothing when neither.
std::optional<QColor> parseColor(QStringView spec);

// A paragraph's characters as shown, each image as U+FFFC.
QString blockText(const Paragraph& p);

// Grapheme clusters in `text`.
int clusterCount(QStringView text);

// The resource that an image tag's path names ("assets/x.png" -> ":/assets/x.png"); empty
// when the path leaves the asset folder.
QString imageResource(QStringView path);

} // namespace engine::markup
