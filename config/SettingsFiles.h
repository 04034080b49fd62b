#pragma once

#include "config/RendererSettings.h"
#include "xml/XmlNodeElement.h"

// The settings in the files' documents: the renderer settings under the root of "rcfg.xml"
// and the sound setting under the root of "scfg.xml". Reading leaves a field whose element is
// missing or unreadable as it was; writing changes only the elements of the settings and keeps
// everything else the document holds.

void readRendererSettings(const xml::CXmlNodeElement& root, RendererSettings& settings);
void writeRendererSettings(const RendererSettings& settings, xml::CXmlNodeElement& root);

// `highSoundQuality`: rate 44, else 22.
void readSoundSettings(const xml::CXmlNodeElement& root, bool& highSoundQuality);
void writeSoundSettings(bool highSoundQuality, xml::CXmlNodeElement& root);
