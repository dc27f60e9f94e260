#pragma once

struct FormWalk;
struct Generation;
struct WalkedControl;

// The property code of one form: its own property lines and event hook-ups, an empty
// line, then the lines of its menu bar and of each shown control.
void EscribirPropiedades(Generation& g, const FormWalk& walk);

// The parts of the property code that have files of their own.
void writeComponentLines(Generation& g, const FormWalk& walk, const WalkedControl& control);
void writeMenuBarCode(Generation& g, const FormWalk& walk);
void writePopupCode(Generation& g, const FormWalk& walk, const WalkedControl& popup);
