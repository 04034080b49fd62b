#pragma once

#include "config/RendererSettings.h"

// The items of the video page's lists: HDR modes in their order, quality levels from the lowest
// up. A level out of range shows as the highest quality; a mode out of range as no item (-1).
int hdrItem(HdrMode mode);
HdrMode hdrModeOfItem(int item);
int textureQualityItem(TextureQuality quality);
TextureQuality textureQualityOfItem(int item);
int lightmapQualityItem(LightmapQuality quality);
LightmapQuality lightmapQualityOfItem(int item);
