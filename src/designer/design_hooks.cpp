/*
 * One process-wide hooks object, made on first use; resetDesignHooks replaces it with an all-empty
 * one.
 */
#include "designer/design_hooks.h"

DesignHooks& designHooks() {
  static DesignHooks hooks;
  return hooks;
}

void resetDesignHooks() { designHooks() = DesignHooks{}; }
