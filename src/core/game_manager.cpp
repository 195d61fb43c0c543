#include "core/game_manager.h"

namespace core {

GameManager::GameManager(engine::Services services, QObject* parent)
    : engine::Node(QStringLiteral("GameManager"), parent), services_(services),
      canvas_(new engine::Node(QStringLiteral("Canvas"), this)) {}

GameManager::~GameManager() = default;

} // namespace core
