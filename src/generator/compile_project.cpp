#include "generator/compile_project.h"

void CompilarProyecto(QString&) {}
