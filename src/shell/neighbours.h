#pragma once

#include <QObject>
#include <type_traits>

namespace shell {

// Operations of neighbouring panels that the shell calls by name, for neighbours that are
// looked up by their path. Nothing happens while the neighbour does not exist; a neighbour
// that exists without the operation is a wiring fault and says so.
void callNeighbour(QObject* neighbour, const char* operation);

// For a neighbour still being written: runs its invokable `operation` when it offers one,
// and does nothing while it does not.
void callIfOffered(QObject* neighbour, const char* operation);

// The same for a neighbour of a known class: `call` runs on it once the class has the
// member that `call` names (a generic lambda with a trailing decltype return type), and the
// line compiles to nothing before.
template <class Neighbour, class Call> void callIfDeclared(Neighbour* neighbour, Call call) {
    if constexpr (std::is_invocable_v<Call, Neighbour&>) {
        if (neighbour) call(*neighbour);
    }
}

} // namespace shell
