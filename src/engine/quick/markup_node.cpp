#include "engine/quick/markup_node.h"

#include "engine/quick/glyph_effect.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <QTextBlock>
#include <QTextLayout>

namespace engine {

namespace {

// Tall paragraphs are rastered in strips, so no texture outgrows what a GPU accepts.
constexpr qreal tileHeight = 1024;

QImage raster(QSizeF size, qreal scale) {
    QImage img(qMax(1, qCeil(size.width() * scale)), qMax(1, qCeil(size.height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QSGImageNode* imageNode(QQuickWindow* window, QSGTexture* texture) {
    QSGImageNode* node = window->createImageNode();
    node->setTexture(texture);
    node->setOwnsTexture(false);
    node->setFiltering(QSGTexture::Linear);
    return node;
}

// Every grouping node is a transform node: the software renderer keeps the position and
// opacity of transform, clip and opacity nodes only, so a child added or faded later under a
// plain node would be drawn from the window's corner.
QSGNode* groupNode() {
    return new QSGTransformNode;
}

void deleteChildren(QSGNode* node) {
    while (QSGNode* child = node->firstChild()) {
        node->removeChildNode(child);
        delete child;
    }
}

} // namespace

// The view's rectangle as a clip. A new rectangle is announced to the renderer, which
// otherwise goes on clipping to the one it first saw (nothing on show, when that was empty).
class MarkupNode::ClipNode : public QSGClipNode {
public:
    ClipNode() : geometry_(QSGGeometry::defaultAttributes_Point2D(), 4) {
        setIsRectangular(true);
        setGeometry(&geometry_);
    }

    void setRect(const QRectF& rect) {
        if (rect == clipRect()) return;
        setClipRect(rect);
        QSGGeometry::updateRectGeometry(&geometry_, rect);
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry geometry_;
};

class MarkupNode::BlockNode : public QSGTransformNode {
public:
    struct Tile {
        QRectF rect; // block coordinates
        QSGTexture* texture = nullptr;
    };
    struct GlyphNode {
        QSGImageNode* image = nullptr;
        QSGOpacityNode* opacity = nullptr; // a pulse's fade
        QSGImageNode* far = nullptr;       // a tinted pulse's far colour, over `image`
        QSGOpacityNode* farOpacity = nullptr;
    };

    ~BlockNode() override {
        for (Tile& t : tiles)
            delete t.texture;
    }

    int revision = -1;
    std::vector<Tile> tiles;
    QSGNode* statics = nullptr;
    QSGNode* glyphRoot = nullptr;
    std::vector<GlyphNode> glyphs;
    MarkupLayout::Reveal shownReveal{-1, 0};
    bool seen = false;

    void build(QQuickWindow* window, const MarkupLayout::Block& b, qreal scale) {
        deleteChildren(this);
        for (Tile& t : tiles)
            delete t.texture;
        tiles.clear();
        glyphs.clear();
        statics = groupNode();
        appendChildNode(statics);
        glyphRoot = groupNode();
        appendChildNode(glyphRoot);
        shownReveal = {-1, 0};
        revision = b.revision;
        if (!b.hasStatic) return;
        for (qreal top = b.ink.top(); top < b.ink.bottom(); top += tileHeight) {
            const QRectF rect(b.ink.left(), top, b.ink.width(),
                              std::min(tileHeight, b.ink.bottom() - top));
            QImage img = raster(rect.size(), scale);
            QPainter p(&img);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
            p.scale(scale, scale);
            p.translate(-rect.topLeft());
            MarkupLayout::drawStatic(p, b);
            p.end();
            tiles.push_back({rect, window->createTextureFromImage(img)});
        }
    }

    // The static part shows whole lines above the reveal line and that line up to x.
    void reveal(QQuickWindow* window, const MarkupLayout::Block& b, MarkupLayout::Reveal r) {
        if (r.line == shownReveal.line && r.x == shownReveal.x) return;
        shownReveal = r;
        deleteChildren(statics);
        const QTextLayout* layout = b.doc->firstBlock().layout();
        QList<QRectF> shown;
        if (r.line >= layout->lineCount()) {
            shown.append(b.ink);
        } else {
            const QTextLine line = layout->lineAt(r.line);
            const qreal lineTop = layout->position().y() + line.y();
            shown.append(QRectF(b.ink.left(), b.ink.top(), b.ink.width(), lineTop - b.ink.top()));
            shown.append(QRectF(b.ink.left(), lineTop, r.x - b.ink.left(), line.height()));
        }
        for (const Tile& t : tiles) {
            for (const QRectF& area : shown) {
                const QRectF part = area & t.rect;
                if (part.isEmpty()) continue;
                QSGImageNode* node = imageNode(window, t.texture);
                const QSizeF px(t.texture->textureSize());
                const qreal sx = px.width() / t.rect.width();
                const qreal sy = px.height() / t.rect.height();
                const QRectF local = part.translated(-t.rect.topLeft());
                node->setSourceRect(QRectF(local.x() * sx, local.y() * sy, local.width() * sx,
                                           local.height() * sy));
                node->setRect(part);
                statics->appendChildNode(node);
            }
        }
    }
};

MarkupNode::MarkupNode() : content_(groupNode()) {
    appendChildNode(content_);
}

MarkupNode::~MarkupNode() {
    // Block nodes go with the tree; the shared glyph textures are ours.
    clearGlyphTextures();
}

void MarkupNode::clearGlyphTextures() {
    qDeleteAll(glyphTextures_);
    glyphTextures_.clear();
}

QSGTexture* MarkupNode::glyphTexture(QQuickWindow* window, const MarkupLayout::Glyph& g,
                                     const QColor& color) {
    const QString key = g.text + QChar(0) + g.font.key() + QChar(0) + QString::number(color.rgba());
    auto it = glyphTextures_.find(key);
    if (it != glyphTextures_.end()) return *it;
    QImage img = raster(g.bounds.size(), rasterScale_);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(rasterScale_, rasterScale_);
    p.setFont(g.font);
    p.setPen(color);
    p.drawText(-g.bounds.topLeft(), g.text);
    p.end();
    return *glyphTextures_.insert(key, window->createTextureFromImage(img));
}

void MarkupNode::buildGlyphs(BlockNode& node, const MarkupLayout::Block& b, const Frame& f) {
    for (const MarkupLayout::Glyph& g : b.glyphs) {
        BlockNode::GlyphNode gn;
        const QColor base = g.color.isValid() ? g.color : f.color;
        gn.image = imageNode(f.window, glyphTexture(f.window, g, base));
        QSGNode* holder = node.glyphRoot;
        if (g.style.pulse) {
            gn.opacity = new QSGOpacityNode;
            node.glyphRoot->appendChildNode(gn.opacity);
            holder = gn.opacity;
        }
        holder->appendChildNode(gn.image);
        const QColor& pc = g.style.pulse ? g.style.pulse->color : QColor(Qt::white);
        if (pc.red() != 255 || pc.green() != 255 || pc.blue() != 255) {
            // A tinted pulse fades a copy in the far colour over the glyph.
            const QColor far =
                QColor::fromRgbF(base.redF() * pc.redF(), base.greenF() * pc.greenF(),
                                 base.blueF() * pc.blueF(), base.alphaF());
            gn.far = imageNode(f.window, glyphTexture(f.window, g, far));
            gn.farOpacity = new QSGOpacityNode;
            gn.farOpacity->appendChildNode(gn.far);
            holder->appendChildNode(gn.farOpacity);
        }
        node.glyphs.push_back(gn);
    }
}

void MarkupNode::sync(const MarkupLayout& layout, const Frame& f) {
    if (f.rasterScale != rasterScale_) {
        // A new scale rasters everything anew.
        for (auto& [serial, node] : blocks_)
            node->revision = -1;
        clearGlyphTextures();
        rasterScale_ = f.rasterScale;
    }
    // The clip exists only while the text is taller than the view.
    const QRectF clipRect(0, 0, f.viewWidth, f.viewHeight);
    if (f.clip != (clipNode_ != nullptr)) {
        removeChildNode(clipNode_ ? static_cast<QSGNode*>(clipNode_) : content_);
        if (clipNode_) {
            clipNode_->removeChildNode(content_);
            delete clipNode_;
            clipNode_ = nullptr;
            appendChildNode(content_);
        } else {
            // Its rectangle is set before it joins the tree: a renderer takes in the clip of a
            // subtree as it is added, and the software one keeps it until told it changed.
            clipNode_ = new ClipNode;
            clipNode_->setRect(clipRect);
            clipNode_->appendChildNode(content_);
            appendChildNode(clipNode_);
        }
    }
    if (clipNode_) clipNode_->setRect(clipRect);

    const qreal top = f.contentY;
    const qreal bottom = f.viewHeight > 0 ? f.contentY + f.viewHeight : layout.height();
    for (auto& [serial, node] : blocks_)
        node->seen = false;

    BlockNode* previous = nullptr;
    for (const auto& bp : layout.blocks()) {
        const MarkupLayout::Block& b = *bp;
        const bool inView = b.y + b.ink.bottom() >= top && b.y + b.ink.top() <= bottom;
        const bool started = f.visibleCharacters < 0 || b.firstVisible < f.visibleCharacters;
        if (!inView || !started || (!b.hasStatic && b.glyphs.empty())) continue;
        auto it = blocks_.find(b.serial);
        BlockNode* node = it == blocks_.end() ? nullptr : it->second;
        if (!node) {
            node = new BlockNode;
            blocks_[b.serial] = node;
        }
        // A paragraph is built whole before it joins the tree: the software renderer takes
        // in an added subtree at once and misplaces pieces added to it bit by bit.
        if (node->revision != b.revision) {
            if (node->parent()) content_->removeChildNode(node);
            node->build(f.window, b, rasterScale_);
            buildGlyphs(*node, b, f);
        }
        if (!node->tiles.empty()) node->reveal(f.window, b, layout.reveal(b, f.visibleCharacters));
        QMatrix4x4 m;
        m.translate(0, float(b.y - f.contentY));
        if (node->matrix() != m) node->setMatrix(m);
        // Keep the paragraphs in order, so later lines draw over earlier ones.
        if (node->parent() != content_ || node->previousSibling() != previous) {
            if (node->parent()) content_->removeChildNode(node);
            if (previous)
                content_->insertChildNodeAfter(node, previous);
            else
                content_->prependChildNode(node);
        }
        previous = node;
        node->seen = true;
        for (size_t i = 0; i < b.glyphs.size(); ++i) {
            const MarkupLayout::Glyph& g = b.glyphs[i];
            BlockNode::GlyphNode& gn = node->glyphs[i];
            const bool shown =
                f.visibleCharacters < 0 || b.firstVisible + g.index < f.visibleCharacters;
            const GlyphPose pose = glyphPose(g, f.color, f.time);
            const QRectF rect = shown ? g.bounds.translated(g.baseline + pose.offset) : QRectF();
            gn.image->setRect(rect);
            if (gn.opacity) {
                const qreal farAlpha = g.style.pulse->color.alphaF();
                gn.opacity->setOpacity(1.0 + (farAlpha - 1.0) * pose.pulse);
            }
            if (gn.far) {
                gn.far->setRect(rect);
                gn.farOpacity->setOpacity(pose.pulse);
            }
        }
    }
    // Paragraphs out of view or gone give back their textures.
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (!it->second->seen) {
            content_->removeChildNode(it->second);
            delete it->second;
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
