/*
 * One static instance is shared by every caller; resetGridHooks empties each hook.
 */
#include "properties/grid_hooks.h"

GridHooks& gridHooks() {
  static GridHooks h;
  return h;
}

void resetGridHooks() { gridHooks() = GridHooks{}; }
