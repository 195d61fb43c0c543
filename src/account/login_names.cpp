/*
 * Builds account names and passwords by drawing from fixed lists with a random source the caller
 * passes in. The lists are built on first use and then shared by reference. Both generators take
 * their draws in a fixed order, so the same sequence of random numbers gives the same result.
 */
#include "account/login_names.h"

namespace account {

const QStringList& AdjectiveList() {
    // The adjacent literals join into one string before the split. Each piece but the last ends in
    // a space: without it two words would fuse, as in "DullDusty", and a space after the last word
    // would add an empty entry.
    static const QStringList list =
        QStringLiteral(
            "Epic Rare Common Alert Alive Angry Awful Bad Better Black Bloody Blue Bored Brainy "
            "Brave Bright Busy Calm Clean Clear Clever Cloudy Clumsy Cute Dark Dead Dizzy Drab "
            "Dull "
            "Dusty Eager Easy Elated Evil Fair Famous Fancy Fierce Filthy Fine Frail Funny Furry "
            "Gentle Gifted Good Grumpy Grungy Happy Homely Hungry Hurt Hushed Ill Itchy Jolly "
            "Joyous "
            "Kind Lazy Light Little Lively Lonely Long Lovely Lucky Misty Modern Muddy Mushy Nasty "
            "Nice Nutty Odd Open Plain Poised Poor Proud Putrid Quaint Queasy Real Rich Scary "
            "Shiny "
            "Shy Silly Sleepy Smoggy Sore Stormy Stupid Super Tame Tasty Tender Tense Tired Tough "
            "Ugly Upset Useful Vast Weary Wicked Wild Witty Wrong Zany")
            .split(u' ');
    return list;
}

// A repeated word is drawn more often: "Paper" stands here three times, so it is three times as
// likely as "Apple".
const QStringList& NounList() {
    // "Fire truck", "Ice Cream", "Jump rope", "Paper Towel" and "Teddy Bear" are two entries
    // each, so "truck" and "rope" stand with a small letter.
    static const QStringList list =
        QStringLiteral(
            "Ankle Apple Arm Baby Bag Bagel Ball Barn Bat Bead Bean Bear Bed Bee Bell Belt Bike "
            "Bird "
            "Boat Book Boot Bow Bowl Box Bread Broom Brush Bug Bus Cake Candy Car Cat CD Chair "
            "Chalk "
            "Chips Clock Cloud Clown Comb Corn Cow Crown Cup Dog Doll Door Donut Dress Drum Duck "
            "Ear "
            "Egg Elbow Eyes Feet Fence Fire Fire truck Fish Fly Fork Fries Frog Ghost Glove Glue "
            "Goal Grass Hair Hand Hat Head Heart Hips Hoop Horse Hose House Ice Cream Iron Juice "
            "Jump rope Keys Knee Knife Lamp Leaf Leg Lion Lunch Meat Milk Money Moon Mouse Mouth "
            "Movie Nest Net Nose Owl Pan Pot Pants Paper Paper Towel Pear Pea Pen Phone Pie Pig "
            "Pizza Plate Pool Purse Radio Rain Rice Ring Rock Rope Sand Sheep Shirt Shoes Sink "
            "Slide "
            "Snake Snow Soap Sock Soda Sofa Soup Spoon Stars Stick Stove Stamp Straw Sun Swing "
            "Table "
            "Taco Tape Teddy Bear Tooth Tie Tiger Paper Toy Towel Train Tree Truck Tummy TV Video "
            "Wagon Watch Water Wheel Wing Yo-yo Zebra")
            .split(u' ');
    return list;
}

const QStringList& SeparatorList() {
    static const QStringList list{QStringLiteral("_"), QString(),           QStringLiteral("x"),
                                  QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("$"),
                                  QStringLiteral("*")};
    return list;
}

const QString& PasswordList() {
    static const QString alphabet = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_=+");
    return alphabet;
}

namespace {
// Both bounds can be drawn, hence the size minus one. The list must hold at least one entry and
// outlive the returned reference, which the static lists do.
const QString& pick(engine::RandomSource& rng, const QStringList& list) {
    return list.at(qsizetype(rng.randi_range(0, list.size() - 1)));
}
} // namespace

QString generateName(engine::RandomSource& rng) {
    // Separate statements keep the draws in order; operands of one long sum could be evaluated in
    // another. Drawing "Brave", "Owl", "_" and 42 gives "BraveOwl_42". The number is not padded,
    // and nothing here checks whether the name is already taken.
    QString name = pick(rng, AdjectiveList());
    name += pick(rng, NounList());
    name += pick(rng, SeparatorList());
    name += QString::number(rng.randi_range(0, 10000));
    return name;
}

QString generatePassword(engine::RandomSource& rng) {
    // Drawn once, before the loop, so a password of 12 characters takes 13 draws. No kind of
    // character is guaranteed: a result may lack digits or symbols.
    const qint64 length = rng.randi_range(12, 18);
    QString password;
    password.reserve(qsizetype(length));
    for (qint64 i = 0; i < length; ++i)
        password += PasswordList().at(qsizetype(rng.randi_range(0, PasswordList().size() - 1)));
    return password;
}

} // namespace account
