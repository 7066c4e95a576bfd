/*
 * Provides the shared destructor and a default that records nothing.
 */
#include "VolumeInfo.h"

VolumeInfo::~VolumeInfo() = default;

// Returns false whatever sRoot is, so a volume counts as unrecorded unless an implementation
// overrides this.
bool VolumeInfo::volumeRecord(const QString&, VolumeRecord*) const
{
    return false;
}
