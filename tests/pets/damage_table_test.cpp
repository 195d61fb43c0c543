// The arena's help picture of the type damage is the game's own table: drawn again from
// pets::kTypeDamage, it is the picture the help window shows, pixel for pixel.
#include "damage_table.h"
#include "shell/help_texts.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// What the tool writes: the drawing through a PNG file.
QImage asWritten(const QImage& drawn) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    drawn.save(&file, "PNG");
    return QImage::fromData(file.data(), "PNG").convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DamageTablePicture, TheArenaHelpShowsThePictureOfTheArenasTable) {
    const QString topic = shell::help::fixedTopic(QStringLiteral("Pet Arena")).text;
    ASSERT_TRUE(topic.contains(QStringLiteral("[img]assets/pets/table.png[/img]")));
    const QImage shown =
        QImage(QStringLiteral(":/assets/pets/table.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == asWritten(tools::drawDamageTable()))
        << "assets/pets/table.png is not the arena's damage table; draw it again with "
           "build/tools/damage_table/brimvale-damage-table assets/pets/table.png";
}
