// Every name the login screen can generate is one the game server accepts.
#include "account/login_names.h"
#include "player_name.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedNames, EveryOneIsAcceptedByTheServer) {
    ASSERT_FALSE(account::AdjectiveList().isEmpty());
    ASSERT_FALSE(account::NounList().isEmpty());
    ASSERT_FALSE(account::SeparatorList().isEmpty());
    for (const QString& adjective : account::AdjectiveList())
        for (const QString& noun : account::NounList())
            for (const QString& separator : account::SeparatorList())
                // The number runs from 0 to 10000: the shortest and the longest ending.
                for (const char* number : {"0", "10000"}) {
                    const std::string name =
                        (adjective + noun + separator + QLatin1String(number)).toStdString();
                    const auto problem = brimvale::server::playerNameProblem(name);
                    ASSERT_FALSE(problem.has_value()) << name << ": " << *problem;
                }
}

} // namespace
