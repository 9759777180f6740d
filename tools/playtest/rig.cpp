/*
 * Runs the game inside the driver's process and stands in for its surroundings. The constructor
 * locks a data directory and hooks the rig in as sound output, activity and fault observer; the
 * destructor takes the hooks out again. A fault is not thrown where it is reported: the observer
 * stores it, and step() or sql() throws it as a Mismatch afterwards. advance() and tap() are built
 * on step(), so they stop at the first fault too.
 */
#include "playtest/rig.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <filesystem>

#include "app/start_refusal.h"
#include "data/database.h"
#include "engine/calendar.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "playtest/script_line.h"

namespace qv::playtest {
namespace {

constexpr Size kDesignSize{1334, 768};

std::string makeTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "quorvane-play-XXXXXX";
    // mkdtemp overwrites the X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) throw Mismatch("a temporary directory", "none at " + path);
    return path;
}

// setting(KEY) in a statement: the settings key as it is written, a number as a number, or NULL. A check can then
// compare the two stores.
void settingOf(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::optional<std::string> value = key ? settings::describe(key) : std::nullopt;
    // Only a value that is a whole number to its last character becomes an integer: "12" gives 12,
    // while "1.5" and "12a" stay text because from_chars stops short of their end.
    // SQLITE_TRANSIENT makes SQLite copy that text, as `value` is gone on return.
    long long number = 0;
    if (!value)
        sqlite3_result_null(context);
    else if (const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
             error == std::errc() && end == value->data() + value->size())
        sqlite3_result_int64(context, number);
    else
        sqlite3_result_text(context, value->c_str(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
}

// The driver's own connection to db.db, with setting(KEY). Where SQLite cannot make it, as where memory runs out, the
// line fails: SQLite then gives no handle, or one that can only be closed.
std::shared_ptr<sqlite3> openConnection() {
    sqlite3* handle = nullptr;
    int answer = sqlite3_open(files::writablePath(kDatabaseFile).c_str(), &handle);
    // Wrapped before the answer is checked, so that the handle of a failed open is closed when the
    // throw leaves. sqlite3_close ignores a null one.
    const std::shared_ptr<sqlite3> connection(handle, sqlite3_close);
    if (answer == SQLITE_OK)
        answer = sqlite3_create_function(handle, "setting", 1, SQLITE_UTF8, nullptr, settingOf, nullptr, nullptr);
    if (answer != SQLITE_OK)
        throw Mismatch("the driver's own connection to db.db",
                       handle ? sqlite3_errmsg(handle) : sqlite3_errstr(answer));
    return connection;
}

}  // namespace

// ownsDirectory_ is settled before the body puts a temporary path into the empty dataDirectory.
// Afterwards nothing else tells whether the directory is the rig's to delete.
Rig::Rig(Options options)
    : options_(std::move(options)),
      ownsDirectory_(options_.dataDirectory.empty()),
      host_(options_.frameSize),
      chance_(options_.seed) {
    if (ownsDirectory_) options_.dataDirectory = makeTemporaryDirectory();
    std::error_code ignored;  // An unusable directory is the game's to cope with.
    std::filesystem::create_directories(options_.dataDirectory, ignored);
    files::setWritableDirectory(options_.dataDirectory);
    if (const auto refusal = lockRefusal(files::lockWritableDirectory(), options_.dataDirectory))
        throw std::runtime_error(*refusal);
    seedRandom(options_.seed);
    overrideDate(Date{2025, 1, 15});
    audio::setOutput(this);
    setJavaBridge(this);
    // Holds the first fault until throwPendingFault() takes it and drops those that come in
    // between. After allowSqlErrors() failed statements no longer count.
    setFaultObserver([this](Fault fault, std::string_view message) {
        if (!fault_ && !(fault == Fault::FailedStatement && sqlErrorsAllowed_)) fault_ = message;
    });
}

// The game shuts down while the hooks still point to a live rig. The connection is closed before
// its database file is removed with the directory.
Rig::~Rig() {
    shutDown();
    setFaultObserver(nullptr);
    setJavaBridge(nullptr);
    audio::setOutput(nullptr);
    connection_.reset();
    std::error_code ignored;
    if (ownsDirectory_) std::filesystem::remove_all(options_.dataDirectory, ignored);
}

void Rig::start() {
    shutDown();
    connection_.reset();  // The game may set the file aside while it starts; the next statement opens the one it plays.
    // Cleared before the launch, so that what the launch itself plays or calls is still there to
    // check.
    sounds.clear();
    calls.clear();
    settings::reload();
    if (!director().launch(application_.emplace(), host_)) throw Mismatch("a launch", "a failure");
}

void Rig::shutDown() {
    if (application_) director().shutDown();
    application_.reset();
}

Application& Rig::application() {
    if (!application_) throw Mismatch("a running game", "none: a script begins with start or fresh");
    return *application_;
}

void Rig::step() {
    application();
    const auto began = std::chrono::steady_clock::now();
    director().step();
    // Recorded before a fault can throw, so a failing step is timed as well.
    stepTimes_.push_back(std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - began).count());
    throwPendingFault();
}

// Rounds to the nearest whole step; less than half a step runs none.
void Rig::advance(double seconds) {
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps)
        step();
}

// The finger stays down over the steps of a tenth of a second, and one more step follows its
// release.
void Rig::tap(Vec2 location, int finger) {
    director().fingerDown(finger, location);
    advance(0.1);
    director().fingerUp(finger, location);
    step();
}

// The exchange empties fault_ before the throw, so one fault does not fail the next call too.
void Rig::throwPendingFault() {
    if (const std::optional<std::string> fault = std::exchange(fault_, std::nullopt))
        throw Mismatch("no fault", *fault);
}

// The design area is stretched to the frame on each axis separately. In a frame of 2668 by 1536, a
// design x of 100 gives 1334 + 100 * 2668 / 1334 = 1534, and toDesign() leads back to 100.
Vec2 Rig::toScreen(Vec2 design) const {
    const auto [width, height] = options_.frameSize;
    return {width / 2 + design.x * width / kDesignSize.width, height / 2 + design.y * height / kDesignSize.height};
}

Vec2 Rig::toDesign(Vec2 screen) const {
    const auto [width, height] = options_.frameSize;
    return {(screen.x - width / 2) * kDesignSize.width / width, (screen.y - height / 2) * kDesignSize.height / height};
}

std::optional<std::string> Rig::sql(const std::string& statements) {
    if (!connection_) connection_ = openConnection();
    std::optional<std::string> first;
    // Runs for each row of each statement, but only the first row sets the value. A NULL there
    // becomes an empty string, so it differs from having no row at all.
    const auto keepFirst = [](void* result, int, char** columns, char**) {
        auto& value = *static_cast<std::optional<std::string>*>(result);
        if (!value) value = columns[0] ? columns[0] : "";
        return 0;
    };
    if (sqlite3_exec(connection_.get(), statements.c_str(), keepFirst, &first, nullptr) != SQLITE_OK)
        reportFault(Fault::FailedStatement, fmt::format("{} in \"{}\" on the driver's own connection",
                                                        sqlite3_errmsg(connection_.get()), statements));
    throwPendingFault();
    return first;
}

OffscreenRenderer& Rig::drawFrame() {
    application();
    // Made on first use and kept when the game restarts.
    if (!renderer_) renderer_.emplace(options_.frameSize);
    renderer_->drawFrame();
    return *renderer_;
}

bool Rig::callStatic(const char* method, const char*) {
    calls.insert(method);
    return trueQueries.contains(method);
}

}  // namespace qv::playtest
