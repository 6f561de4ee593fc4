#pragma once
// Readable class names for log lines: the full name with namespaces joined by dots
// ("Assets.Brimvale.Scripts.UI.SettingWindow").
#include <string>
#include <typeinfo>

std::string FullTypeName(const std::type_info& type);
