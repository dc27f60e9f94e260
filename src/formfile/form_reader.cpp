#include "formfile/form_reader.h"

void LeerForm(QString&) {}
