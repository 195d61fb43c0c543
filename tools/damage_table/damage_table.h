#pragma once

#include <QImage>

namespace tools {

// The arena's damage table (pets::kTypeDamage) as the picture its help shows: the striking
// type down the left, the struck type across the top, each cell the damage in percent. The
// picture is a function of the table alone, so that a test can draw it again and hold the
// committed assets/pets/table.png to it.
QImage drawDamageTable();

} // namespace tools
