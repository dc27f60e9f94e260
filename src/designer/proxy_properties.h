#pragma once
// The proxy property sheet lives with the proxies, so the form files reach it too.
#include "designer/proxy_properties.h"
