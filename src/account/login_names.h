#pragma once

#include "engine/random.h"

#include <QString>
#include <QStringList>

namespace account {

// The word lists and the alphabet of generated accounts. Each entry counts on its own in a
// draw, repeats included.
const QStringList& AdjectiveList();
const QStringList& NounList();
const QStringList& SeparatorList();
// The 76 characters a generated password draws from.
const QString& PasswordList();

// An adjective, a noun, a separator and a whole number from 0 to 10000, in that order of
// draws.
QString generateName(engine::RandomSource& rng);
// 12 to 18 characters, each drawn on its own from PasswordList(); the length is drawn first.
QString generatePassword(engine::RandomSource& rng);

} // namespace account
