// Bitmap resources by id.
#include "platform/CBitmap.h"

#include "platform/ResourceRegistry.h"

