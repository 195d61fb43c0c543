#pragma once

#include "engine/quick/markup_layout.h"

#include <QHash>
#include <QSGTransformNode>
#include <unordered_map>

class QQuickWindow;
class QSGTexture;

namespace engine {

// The scene-graph side of MarkupText. Each paragraph in view is rastered once into
// textures and kept while it stays in view and unchanged; animated glyphs are separate
// small textures that only move or fade from frame to frame.
class MarkupNode : public QSGTransformNode {
public:
    struct Frame {
        QQuickWindow* window = nullptr;
        qreal contentY = 0;
        qreal viewHeight = 0; // 0: everything is in view
        qreal viewWidth = 0;
        bool clip = false;
        int visibleCharacters = -1;
        double time = 0;
        QColor color;
        qreal rasterScale = 1;
    };

    MarkupNode();
    ~MarkupNode() override;

    void sync(const MarkupLayout& layout, const Frame& frame);

private:
    class BlockNode;
    class ClipNode;
    QSGTexture* glyphTexture(QQuickWindow* window, const MarkupLayout::Glyph& g,
                             const QColor& color);
    void clearGlyphTextures();
    void buildGlyphs(BlockNode& node, const MarkupLayout::Block& b, const Frame& f);

    QSGNode* content_; // under the clip when the text scrolls
    ClipNode* clipNode_ = nullptr;
    std::unordered_map<quint64, BlockNode*> blocks_;
    QHash<QString, QSGTexture*> glyphTextures_;
    qreal rasterScale_ = 0;
};

} // namespace engine
