#include "formfile/form_writer.h"

void EscribirForm(qint16&) {}
