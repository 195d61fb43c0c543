#pragma once

#include <QObject>

namespace shell {

// Operations of neighbouring panels that the shell calls by name, for neighbours that are
// looked up by their path. Nothing happens while the neighbour does not exist; a neighbour
// that exists without the operation is a wiring fault and says so.
void callNeighbour(QObject* neighbour, const char* operation);

} // namespace shell
