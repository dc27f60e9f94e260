#pragma once
#include <QString>

// Compile and Run: saves the project, writes the RapidQ source to `archivoCom` and starts
// the compiler on it without waiting. Placeholder until the generator is built: says so.
void CompilarProyecto(QString& archivoCom);
