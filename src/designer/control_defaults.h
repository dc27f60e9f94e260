#pragma once
#include <QString>

#include "project/control_kinds.h"
#include "project/project_records.h"

// What a new control starts with, whether it comes from the toolbox or from a paste.

// Control n of a kind on form N gets a fresh default record (the list grows to reach n;
// element n is fresh whatever a deleted control left there); the kinds with a tab order
// take `nextTabIndex` and move it on.
void writeRecord(FormRec& rec, int formNumber, ControlKind kind, int n, qint16& nextTabIndex);
// Every code entry under the control's event key goes, then its eleven events come back
// empty: a control at a freed index never inherits the code of the one deleted before.
void resetEventEntries(int formNumber, const QString& eventKey);
// The eleven empty entries alone; entries already there keep their code.
void addEventEntries(int formNumber, const QString& eventKey);
