/*
 * Turns the text of /proc/self/mountinfo into MountEntry records and answers questions about them:
 * which are the user's volumes, which entry is visible at a root or holds a path, and which lie
 * below given folders. parse finds the "-" separator in each line, since the optional fields
 * before it vary in number. volumeRoots builds on findByRoot and isVolume, so a root counts only
 * when the last mount there is a volume. Every query works on the list it is given; the only
 * shared state is the fixed set of pseudo types.
 */
#include "MountTable.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace
{
// Built once, on first use. Types are matched exactly against the decoded type field, so a FUSE
// type not named here, such as "fuse.sshfs", counts as a volume.
const QSet<QString>& pseudoTypes()
{
    static const QSet<QString> types = {
        "proc",        "sysfs",     "devtmpfs",      "devpts",          "tmpfs",       "ramfs",
        "cgroup",      "cgroup2",   "securityfs",    "pstore",          "debugfs",     "tracefs",
        "mqueue",      "hugetlbfs", "fusectl",       "configfs",        "bpf",         "autofs",
        "binfmt_misc", "efivarfs",  "nsfs",          "rpc_pipefs",      "squashfs",    "overlay",
        "selinuxfs",   "nfsd",      "fuse.snapfuse", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs",
        "devfs",       "none"};
    return types;
}

bool isBelow(const QString& sPath, const QString& sTop)
{
    // The "/" keeps "/usr" from holding "/usrdata", while "/usr" itself and "/usr/lib" both match.
    return sPath == sTop || sPath.startsWith(sTop + "/");
}

bool isSystemPlace(const QString& sMountPoint)
{
    if (sMountPoint == "/")
        return true;
    // Desktop automounters put removable volumes below /run/media/<user>.
    if (isBelow(sMountPoint, "/run/media"))
        return false;
    // These are checked only after the /run/media test, so "/run/media/ann/stick" is a volume
    // place while "/run/user/1000" is not.
    static const char* const tops[] = {"/proc", "/sys", "/dev",  "/run", "/boot", "/etc",
                                       "/usr",  "/var", "/snap", "/lib", "/bin",  "/sbin"};
    for (const char* szTop : tops) {
        if (isBelow(sMountPoint, QString::fromLatin1(szTop)))
            return true;
    }
    return false;
}
} // namespace

QString MountTable::unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // Three octal digits must follow the backslash; otherwise the backslash is copied as it
        // is. "\040" gives 32, a space, and "\777" (511) is refused by the test below.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool bOk = false;
            const int nValue = digits.toInt(&bOk, 8);
            if (bOk && digits.size() == 3 && nValue < 256) {
                out.append(char(nValue));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    // The bytes are put together first and decoded as UTF-8 only at the end, so a name escaped
    // byte by byte comes back whole.
    return QString::fromUtf8(out);
}

QList<MountEntry> MountTable::parse(const QByteArray& text)
{
    QList<MountEntry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // A mountinfo line holds the id, parent id, major:minor, root, mount point, options, any
        // optional fields, then "-", the type and the source. A "-" before index 6 or without two
        // fields after it marks the line as malformed, and so does an empty line.
        const int nDash = fields.indexOf("-");
        if (fields.size() < 7 || nDash < 6 || nDash + 2 >= fields.size())
            continue;
        MountEntry entry;
        entry.sDeviceNumber = QString::fromLatin1(fields.at(2));
        entry.sFsRoot = unescape(fields.at(3));
        entry.sMountPoint = unescape(fields.at(4));
        entry.sFsType = unescape(fields.at(nDash + 1));
        entry.sSource = unescape(fields.at(nDash + 2));
        if (!entry.sMountPoint.startsWith('/'))
            continue;
        entries.append(entry);
    }
    return entries;
}

bool MountTable::isVolume(const MountEntry& entry)
{
    if (pseudoTypes().contains(entry.sFsType))
        return false;
    return !isSystemPlace(entry.sMountPoint);
}

QStringList MountTable::volumeRoots(const QList<MountEntry>& entries)
{
    QStringList roots;
    for (const MountEntry& entry : entries) {
        MountEntry visible;
        const QString sRoot = entry.sMountPoint + "/";
        // It is the visible entry at the place that is tested, not this one, so a volume hidden by
        // a later tmpfs mounted on top of it is left out. The contains test keeps places mounted
        // more than once to one root.
        if (roots.contains(sRoot) || !findByRoot(entries, sRoot, &visible) || !isVolume(visible))
            continue;
        roots.append(sRoot);
    }
    roots.sort();
    return roots;
}

bool MountTable::findByRoot(const QList<MountEntry>& entries, const QString& sRoot, MountEntry* pEntry)
{
    QString sMountPoint = sRoot;
    while (sMountPoint.size() > 1 && sMountPoint.endsWith('/'))
        sMountPoint.chop(1);
    // The search runs from the end because the last mount at a place is the one that shows.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).sMountPoint == sMountPoint) {
            *pEntry = entries.at(i);
            return true;
        }
    }
    return false;
}

bool MountTable::findHolding(const QList<MountEntry>& entries, const QString& sPath, MountEntry* pEntry)
{
    int nBest = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& sMountPoint = entries.at(i).sMountPoint;
        const bool bHolds = sMountPoint == "/" || sPath == sMountPoint || sPath.startsWith(sMountPoint + "/");
        // The later of two mounts at one place hides the earlier.
        if (bHolds && (nBest < 0 || sMountPoint.size() >= entries.at(nBest).sMountPoint.size()))
            nBest = i;
    }
    if (nBest < 0)
        return false;
    *pEntry = entries.at(nBest);
    return true;
}

QList<MountEntry> MountTable::keepBelow(const QList<MountEntry>& entries, const QStringList& lstPlaces)
{
    if (lstPlaces.isEmpty())
        return entries;
    QList<MountEntry> kept;
    for (const MountEntry& entry : entries) {
        const bool bBelow = std::any_of(lstPlaces.begin(), lstPlaces.end(), [&entry](const QString& sPlace) {
            // cleanPath drops a trailing "/", so "/media/" keeps "/media/usb" just as "/media"
            // does.
            return isBelow(entry.sMountPoint, QDir::cleanPath(sPlace));
        });
        if (bBelow)
            kept.append(entry);
    }
    return kept;
}

QString MountTable::labelDevice(const MountEntry& entry)
{
    // A bind mount of a folder shows the folder, not the volume: the volume's label would mislead.
    if (entry.sFsRoot != "/" || !entry.sSource.startsWith("/dev/"))
        return QString();
    return entry.sSource;
}
