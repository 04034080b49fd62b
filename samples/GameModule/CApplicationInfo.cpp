/*
 * Copies the stored names into the caller's strings; each getter returns true, even when the name
 * is empty.
 */
#include "CApplicationInfo.h"

bool CApplicationInfo::getCompanyName(ISafeStringW* out) {
    out->assignText(info_.company.c_str());
    return true;
}

bool CApplicationInfo::getTitle(ISafeStringW* out) {
    out->assignText(info_.title.c_str());
    return true;
}

bool CApplicationInfo::getProductName(ISafeStringW* out) {
    out->assignText(info_.product.c_str());
    return true;
}
