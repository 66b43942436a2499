/*
 * Decides at start-up whether the player's database can be used, and makes or restores it when it
 * can't. The packaged file is checked first, because its version and schema are the measure for
 * the working file and for the last good copy. A missing working file is copied from the package,
 * a damaged one gives way to the last good copy, and a newer or non-regular one is refused where
 * it lies. Each refusal returns a report with a message and usable still false.
 */
#include "dbaccess/DatabaseStartup.h"

#include <climits>
#include <system_error>
#include <vector>

#include "dbaccess/DatabaseFileCheck.h"
#include "dbaccess/FilePlacement.h"
#include "dbaccess/LastGoodCopy.h"
#include "dbaccess/SchemaCheck.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using VERDICT = DatabaseFileCheck::VERDICT;

DatabaseStartupReport refused(std::string message) {
    DatabaseStartupReport report;
    report.message = std::move(message);
    return report;
}

std::string damagedMessage(const fs::path& working, const std::string& reason) {
    return "the saved data at " + working.string() + " is damaged or is not a LUMORA save (" +
           reason +
           "), and there is no good copy to go back to. It was left as it is; move it away to "
           "start afresh.";
}

// The file, or the damage a check of it finds.
DatabaseFileCheck checkWorking(const fs::path& path, const DatabaseFileCheck& packaged,
                               const fs::path& packagedPath) {
    // With an unsound packaged file there is nothing to measure against: INT_MAX lets every
    // version through and the schema comparison below is skipped, so a sound save still starts the
    // game. No tables are asked for, since an older save may lack some until it is upgraded.
    DatabaseFileCheck check =
        checkDatabaseFile(path, packaged.sound() ? packaged.version : INT_MAX, {});
    // With a packaged version of 7, a save of version 6 passes without this comparison and one of
    // version 7 goes through it.
    if (check.sound() && packaged.sound() && check.version == packaged.version) {
        // An older file gains what it lacks in the upgrade; one of this
        // version must have it already.
        const SchemaCheckReport schema = checkDatabaseSchema(path, packagedPath);
        if (!schema.passed()) {
            std::string list;
            for (const std::string& missing : schema.missing) {
                list += (list.empty() ? "" : ", ") + missing;
            }
            // A sound verdict is turned into damage here, which sends the caller to the last good
            // copy.
            check.verdict = VERDICT::DAMAGED;
            check.reason = schema.readable ? "it lacks " + list : schema.reason;
        }
    }
    return check;
}

// Moves the damaged file, with the side files SQLite pairs with it, out of
// the way under one dated name: a journal or log left beside the restored
// copy would be replayed into it.
bool keepDamaged(const fs::path& working, const fs::path& kept, std::string& error) {
    std::error_code ec;
    // The main file goes first: if it cannot be moved, its side files have not been touched and
    // still lie beside it.
    fs::rename(working, kept, ec);
    if (ec) {
        error = "it could not be moved to " + kept.string() + ": " + ec.message();
        return false;
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const fs::path from = fs::path(working).concat(side);
        // The link itself is looked at, not its target, so a side file that is a dangling link is
        // moved as well.
        if (fs::exists(fs::symlink_status(from, ec))) {
            fs::rename(from, fs::path(kept).concat(side), ec);
        }
    }
    return true;
}

}  // namespace

DatabaseStartupReport prepareWorkingDatabase(const fs::path& working, const fs::path& packaged,
                                             const std::string& now) {
    // INT_MAX because the packaged file sets the newest known version itself and so cannot be
    // newer than it.
    const DatabaseFileCheck shipped = checkDatabaseFile(packaged, INT_MAX, requiredTables());
    const DatabaseFileCheck found = checkWorking(working, shipped, packaged);
    switch (found.verdict) {
        case VERDICT::MISSING: {
            if (shipped.verdict == VERDICT::MISSING) {
                return refused("the game's database is missing: neither " + working.string() +
                               " nor the packaged copy " + packaged.string() +
                               " exists (is --asset-dir right?)");
            }
            // The copy is made only from a package that passed its checks; otherwise a damaged
            // package would become the player's save.
            if (!shipped.sound()) {
                return refused("the packaged database at " + packaged.string() + " is damaged (" +
                               shipped.reason + "); reinstall the game. No saved data was made.");
            }
            std::string error;
            if (!copyIntoPlace(packaged, working, error)) {
                return refused("the saved data could not be made at " + working.string() + ": " +
                               error);
            }
            DatabaseStartupReport report;
            report.usable = true;
            return report;
        }
        case VERDICT::NOT_REGULAR:
            return refused(working.string() +
                           " is not a regular file (a folder, a pipe or a device), so it "
                           "cannot be the saved data. It was left as it is; move it away.");
        // Reached only with a sound package, since an unsound one sets the limit to INT_MAX, so
        // the version named in the message was really read.
        case VERDICT::NEWER:
            return refused("the saved data at " + working.string() +
                           " was made by a newer version of LUMORA (data version " +
                           std::to_string(found.version) + "; this one knows " +
                           std::to_string(shipped.version) +
                           "). It was left as it is; start that version instead.");
        case VERDICT::SOUND: {
            DatabaseStartupReport report;
            report.usable = true;
            return report;
        }
        default:
            break;
    }
    // Damaged: go back to the last good copy, if there is a sound one.
    const fs::path copy = lastGoodPath(working);
    // The copy is held to the same rules as the working file; one that is missing, newer or
    // damaged is not used, and the working file then stays where it is.
    const DatabaseFileCheck good = checkWorking(copy, shipped, packaged);
    if (!good.sound()) {
        return refused(damagedMessage(working, found.reason));
    }
    DatabaseStartupReport report;
    report.damage = found.reason;
    // The suffix joins the full file name: LUMORA.sqlite with "A" as now becomes
    // LUMORA.sqlite.damaged-A in the same folder.
    report.damagedCopy = fs::path(working).concat(".damaged-" + now);
    std::string error;
    // The damaged file must be out of the way before the copy takes its name, or the copy would
    // replace the only trace of it.
    if (!keepDamaged(working, report.damagedCopy, error)) {
        return refused(damagedMessage(working, found.reason + "; " + error));
    }
    if (!copyIntoPlace(copy, working, error)) {
        // Put back as found, so that nothing is lost.
        std::error_code ec;
        fs::rename(report.damagedCopy, working, ec);
        return refused(damagedMessage(working, found.reason + "; the good copy " + copy.string() +
                                                   " could not be put in its place: " + error));
    }
    // Set only once the copy is in place; damage and damagedCopy, filled in above, let the caller
    // tell the player what happened.
    report.usable = true;
    report.restored = true;
    return report;
}

}  // namespace lumora
