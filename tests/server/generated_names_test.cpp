// Every name the game's generated accounts can draw must be one the server lets register.
#include "account/login_names.h"
#include "player_name.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedNames, EveryNameTheGameCanDrawIsAllowed) {
    int refused = 0;
    for (const QString& adjective : account::AdjectiveList())
        for (const QString& noun : account::NounList())
            for (const QString& separator : account::SeparatorList())
                for (const char* number : {"0", "10000"}) {
                    const std::string name =
                        (adjective + noun + separator + QString::fromLatin1(number)).toStdString();
                    const auto problem = brimvale::server::playerNameProblem(name);
                    if (problem && refused++ < 5) ADD_FAILURE() << name << ": " << *problem;
                }
    EXPECT_EQ(refused, 0);
}

} // namespace
