/*
 * Turns text with bracket tags into paragraphs of styled spans, and answers questions about the
 * result, such as its visible length or its plain text. The parser walks the text once, keeping a
 * stack of open tags for each kind of style and stamping the tops of those stacks on each span it
 * adds. Anything it cannot read as a tag stays in the text as written. The lengths and the plain
 * text come from the same parse, so they agree with the document on what is a tag and what is
 * text.
 */
#include "engine/markup.h"

#include <QDir>
#include <QTextBoundaryFinder>

namespace engine::markup {

namespace {

// Where the X11 and web colour lists disagree the texts mean the X11 colour: the bright
// green, the light grey. Every other name is the common list.
std::optional<QColor> namedOverride(QStringView lower) {
    // Expects a name already in lower case, as parseColor passes it.
    if (lower == u"green") return QColor(0x00, 0xff, 0x00);
    if (lower == u"gray" || lower == u"grey") return QColor(0xbe, 0xbe, 0xbe);
    if (lower == u"maroon") return QColor(0xb0, 0x30, 0x60);
    if (lower == u"purple") return QColor(0xa0, 0x20, 0xf0);
    // Names the texts use that neither list has: the colours their writers meant.
    if (lower == u"redorange") return QColor(0xff, 0x45, 0x00);
    return std::nullopt;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa": alpha last.
std::optional<QColor> parseHex(QStringView digits) {
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int v[8];
    for (qsizetype i = 0; i < n; ++i) {
        v[i] = hexDigit(digits[i]);
        if (v[i] < 0) return std::nullopt;
    }
    // A short digit is doubled: "8" gives 8 * 17 = 136, the same as "88". A long pair such as "80"
    // gives 8 * 16 + 0 = 128.
    auto channel = [&](int i) { return n <= 4 ? v[i] * 17 : v[2 * i] * 16 + v[2 * i + 1]; };
    const bool hasAlpha = n == 4 || n == 8;
    return QColor(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 255);
}

} // namespace

// Counts letters as a reader sees them, not code units: "e" followed by a combining acute accent
// is one.
int clusterCount(QStringView text) {
    bool simple = true;
    for (QChar c : text) {
        // Nothing below the combining diacritical marks joins a cluster.
        if (c.unicode() >= 0x300) {
            simple = false;
            break;
        }
    }
    if (simple) return int(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    int count = 0;
    // The finder starts at 0 and gives -1 past the end, so each positive result closes one
    // cluster.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

namespace {

// Views into the source text, valid only while it lives. A null value means the tag had no "=",
// which openTag relies on: "[color]" stays text, while "[url]" opens a link without a target.
struct Params {
    QStringView name;
    QStringView value; // after "name="
    QList<std::pair<QStringView, QStringView>> pairs;
};

// "pulse freq=1.0 color=#ffffff40" -> name "pulse" and its key=value pairs;
// "font_size=30" -> name "font_size", value "30".
Params splitTag(QStringView tag) {
    Params p;
    const QList<QStringView> words = tag.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return p;
    QStringView head = words.front();
    const qsizetype eq = head.indexOf(u'=');
    if (eq >= 0) {
        p.name = head.left(eq);
        // Taken from the whole tag, not from its first word, so a value may hold spaces: "url=a b"
        // gives "a b".
        p.value = tag.mid(tag.indexOf(u'=') + 1);
        return p;
    }
    p.name = head;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const qsizetype e = words[i].indexOf(u'=');
        // Words without "=" or without a key before it are dropped.
        if (e > 0) p.pairs.append({words[i].left(e), words[i].mid(e + 1)});
    }
    return p;
}

// An unreadable number leaves `out` alone, so the effect keeps its default.
void readReal(QStringView text, double& out) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok) out = v;
}

// Takes whole numbers only: 0 is false and 2 is true, while the word "true" changes nothing.
void readFlag(QStringView text, bool& out) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok) out = v != 0;
}

// Good for one run(), which moves the document out. Each kind of tag has its own stack, so ends of
// different kinds may cross, and an open style carries on over line breaks until its end tag.
class Parser {
public:
    explicit Parser(QStringView text) : src_(text) {}

    Document run() {
        // para() needs a paragraph to be there from the start. Empty text therefore gives one
        // empty paragraph, not none.
        doc_.paragraphs.append(Paragraph());
        qsizetype i = 0;
        while (i < src_.size()) {
            const QChar c = src_[i];
            if (c == u'\n') {
                endParagraph();
                ++i;
            } else if (c == u'[') {
                // tag() moves on by at least one character, even for a bracket kept as text, so
                // the loop ends.
                i = tag(i);
            } else {
                const qsizetype next = nextSpecial(i);
                addText(src_.mid(i, next - i));
                i = next;
            }
        }
        // The last paragraph has no line break after it to finish it.
        finishParagraph();
        return std::move(doc_);
    }

private:
    qsizetype nextSpecial(qsizetype from) const {
        for (qsizetype j = from; j < src_.size(); ++j)
            if (src_[j] == u'[' || src_[j] == u'\n') return j;
        return src_.size();
    }

    Paragraph& para() { return doc_.paragraphs.back(); }
    bool paraHasContent() { return !para().spans.isEmpty(); }

    Style current() const {
        Style s;
        if (!colors_.isEmpty()) s.color = colors_.back();
        if (!sizes_.isEmpty()) s.fontSize = sizes_.back();
        // The style records only that a link is open; the target stays on the stack.
        s.link = !links_.isEmpty();
        if (!pulses_.isEmpty()) s.pulse = pulses_.back();
        if (!waves_.isEmpty()) s.wave = waves_.back();
        if (!shakes_.isEmpty()) s.shake = shakes_.back();
        return s;
    }

    void beginContent() {
        // The first span fixes the paragraph's alignment, so in "[center]A[/center]B" the B is
        // centred too.
        if (!paraHasContent()) para().align = aligns_.isEmpty() ? Align::Left : aligns_.back();
    }

    void addText(QStringView text) {
        if (text.isEmpty()) return;
        beginContent();
        Style s = current();
        Paragraph& p = para();
        // Joining equal neighbours keeps a bracket taken as text in one span with the words around
        // it: "a[b" arrives in three pieces and ends as one.
        if (!p.spans.isEmpty() && !p.spans.back().isImage && p.spans.back().style == s)
            p.spans.back().text += text;
        else
            p.spans.append(Span{text.toString(), std::move(s), false, QString(), QSize()});
    }

    void addImage(const QString& resource, QSize size) {
        beginContent();
        para().spans.append(Span{QString(), current(), true, resource, size});
    }

    void finishParagraph() {
        Paragraph& p = para();
        // Counted over the whole paragraph: a mark in another colour still joins its letter.
        p.visibleCount = clusterCount(blockText(p));
        // Must run once per paragraph, or the total counts it twice. Line breaks are not counted:
        // "ab" and "c" on two lines make 3.
        doc_.visibleCount += p.visibleCount;
    }

    void endParagraph() {
        finishParagraph();
        doc_.paragraphs.append(Paragraph());
    }

    // Handles the bracket at `open`; returns where parsing goes on.
    qsizetype tag(qsizetype open) {
        const qsizetype close = src_.indexOf(u']', open + 1);
        const qsizetype lineEnd = src_.indexOf(u'\n', open + 1);
        // A tag must close on its own line; otherwise its bracket is plain text.
        if (close < 0 || (lineEnd >= 0 && lineEnd < close)) return literal(open);
        const QStringView body = src_.mid(open + 1, close - open - 1);
        const qsizetype after = close + 1;
        // A known end tag is swallowed even when nothing is open, while an unknown one such as
        // "[/b]" is shown.
        if (body.startsWith(u'/')) return closeTag(body.mid(1)) ? after : literal(open);
        return openTag(body, after, open);
    }

    qsizetype literal(qsizetype open) {
        // Only the bracket becomes text and parsing resumes right behind it, so in "[x
        // [color=red]" the colour tag is still found.
        addText(src_.mid(open, 1));
        return open + 1;
    }

    template <class T> static bool pop(QList<T>& stack) {
        if (!stack.isEmpty()) stack.pop_back();
        // True even on an empty stack, so closeTag treats a stray end as handled.
        return true;
    }

    bool closeTag(QStringView name) {
        if (name == u"center" || name == u"right") {
            const Align a = name == u"center" ? Align::Center : Align::Right;
            // Both alignments share one stack, so the newest of the same kind is removed, not
            // simply the top: "[center][right]" followed by "[/center]" leaves right open.
            const qsizetype at = aligns_.lastIndexOf(a);
            if (at >= 0) aligns_.remove(at);
            return true;
        }
        if (name == u"font_size") return pop(sizes_);
        if (name == u"color") return pop(colors_);
        if (name == u"url") return pop(links_);
        if (name == u"pulse") return pop(pulses_);
        if (name == u"wave") return pop(waves_);
        if (name == u"shake") return pop(shakes_);
        return name == u"img"; // a stray image end is dropped
    }

    qsizetype openTag(QStringView body, qsizetype after, qsizetype open) {
        if (body == u"lb" || body == u"rb") {
            // The bracket goes in as finished text and is not read again, so "[lb]center]" shows
            // "[center]" and aligns nothing.
            addText(body == u"lb" ? u"[" : u"]");
            return after;
        }
        if (body == u"center" || body == u"right") {
            // An alignment starts its own paragraph.
            if (paraHasContent()) endParagraph();
            aligns_.append(body == u"center" ? Align::Center : Align::Right);
            return after;
        }
        const Params p = splitTag(body);
        if (p.name == u"font_size") {
            bool ok = false;
            const int size = p.value.toInt(&ok);
            // A size that is not a positive whole number leaves the tag visible as text.
            if (!ok || size <= 0) return literal(open);
            sizes_.append(size);
            return after;
        }
        if (p.name == u"color" && !p.value.isNull()) {
            // An unknown name keeps the colour around it; the tag still pairs with its end.
            const std::optional<QColor> c = parseColor(p.value);
            // With no colour around it, an invalid QColor holds the place on the stack.
            colors_.append(c ? *c : (colors_.isEmpty() ? QColor() : colors_.back()));
            return after;
        }
        if (p.name == u"url") {
            links_.append(p.value.isNull() ? QString() : p.value.toString());
            return after;
        }
        if (p.name == u"img") return image(body, p, after, open);
        // Options come only as key=value words, so "[pulse=1]" stays text. Unknown keys are
        // skipped, and a colour that cannot be read keeps the one already set.
        if (p.name == u"pulse" && p.value.isNull()) {
            Pulse fx;
            for (auto [k, v] : p.pairs) {
                if (k == u"freq")
                    readReal(v, fx.freq);
                else if (k == u"ease")
                    readReal(v, fx.ease);
                else if (k == u"color")
                    fx.color = parseColor(v).value_or(fx.color);
            }
            pulses_.append(fx);
            return after;
        }
        // Read like the pulse: keys in any order, the last one counting when a key is repeated.
        if (p.name == u"wave" && p.value.isNull()) {
            Wave fx;
            for (auto [k, v] : p.pairs) {
                if (k == u"amp")
                    readReal(v, fx.amp);
                else if (k == u"freq")
                    readReal(v, fx.freq);
                else if (k == u"connected")
                    readFlag(v, fx.connected);
            }
            waves_.append(fx);
            return after;
        }
        if (p.name == u"shake" && p.value.isNull()) {
            Shake fx;
            for (auto [k, v] : p.pairs) {
                if (k == u"rate")
                    readReal(v, fx.rate);
                else if (k == u"level")
                    readReal(v, fx.level);
                else if (k == u"connected")
                    readFlag(v, fx.connected);
            }
            shakes_.append(fx);
            return after;
        }
        // Ends here for unknown names, a colour without a value, and an effect written with "="
        // right after its name.
        return literal(open);
    }

    // "[img]path[/img]" or "[img=WxH]path[/img]": the path runs to the next bracket.
    qsizetype image(QStringView body, const Params& p, qsizetype after, qsizetype open) {
        QSize size;
        if (!p.value.isNull()) {
            const qsizetype x = p.value.indexOf(u'x');
            bool okW = false, okH = false;
            const int w = x > 0 ? p.value.left(x).toInt(&okW) : 0;
            const int h = x > 0 ? p.value.mid(x + 1).toInt(&okH) : 0;
            // "[img=32x16]" gives 32 by 16; "[img=32]" and "[img=0x16]" stay text. Without "=",
            // the size remains an invalid QSize.
            if (!okW || !okH || w <= 0 || h <= 0) return literal(open);
            size = QSize(w, h);
        } else if (body != u"img") {
            return literal(open);
        }
        qsizetype end = after;
        while (end < src_.size() && src_[end] != u'[' && src_[end] != u'\n')
            ++end;
        // A path that imageResource refuses still adds an image span, with an empty resource, so
        // it keeps its place in the visible count.
        addImage(imageResource(src_.mid(after, end - after).trimmed()), size);
        // The end tag is optional here, as a line break or another tag also ends the path.
        if (src_.mid(end).startsWith(u"[/img]")) end += 6;
        return end;
    }

    QStringView src_;
    Document doc_;
    QList<Align> aligns_;
    QList<int> sizes_;
    QList<QColor> colors_;
    QList<QString> links_;
    QList<Pulse> pulses_;
    QList<Wave> waves_;
    QList<Shake> shakes_;
};

} // namespace

// Each image stands as one object replacement character, so it takes part in the visible count
// like a letter.
QString blockText(const Paragraph& p) {
    if (p.spans.size() == 1 && !p.spans.front().isImage) return p.spans.front().text;
    QString out;
    for (const Span& s : p.spans)
        out += s.isImage ? QString(QChar(0xfffc)) : s.text;
    return out;
}

Document parse(QStringView text) {
    return Parser(text).run();
}

QString escape(QStringView plain) {
    QString out;
    out.reserve(plain.size());
    for (QChar c : plain) {
        // Only the opening bracket can start a tag, so "a[b]" becomes "a[lb]b]" and parses back to
        // "a[b]". Line breaks are kept and still split paragraphs.
        if (c == u'[')
            out += u"[lb]";
        else
            out += c;
    }
    return out;
}

// Parses the whole text on each call. Tags and line breaks add nothing, and an image adds one.
int visibleLength(QStringView text) {
    return parse(text).visibleCount;
}

QString plainText(QStringView text) {
    const Document doc = parse(text);
    QString out;
    for (qsizetype i = 0; i < doc.paragraphs.size(); ++i) {
        // A paragraph begun by an alignment tag also gets a line break: "a[center]b" gives "a" and
        // "b" on two lines.
        if (i > 0) out += u'\n';
        out += blockText(doc.paragraphs[i]);
    }
    return out;
}

std::optional<QColor> parseColor(QStringView spec) {
    spec = spec.trimmed();
    if (spec.startsWith(u'#')) return parseHex(spec.mid(1));
    const QString lower = spec.toString().toLower();
    // Must come before Qt's own names, which would answer "green" with the darker web green.
    if (auto c = namedOverride(lower)) return c;
    if (!QColor::isValidColorName(lower)) return std::nullopt;
    return QColor::fromString(lower);
}

QString imageResource(QStringView path) {
    static const QString root = QStringLiteral("assets/");
    if (!path.startsWith(root)) return QString();
    // Only the compiled-in asset folder is reachable; "assets/../x" is not.
    const QString resource = QDir::cleanPath(QStringLiteral(":/") + path.toString());
    // The prefix is tested again on the cleaned path: "assets/a/../b.png" becomes ":/assets/b.png"
    // and passes, while a path that climbs out of the folder gives an empty string.
    if (!resource.startsWith(QStringLiteral(":/assets/"))) return QString();
    return resource;
}

} // namespace engine::markup
