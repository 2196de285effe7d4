// Unloading the library ends its waiting workers: no thread is left running in code that goes
// away, and a library loaded again starts workers of its own.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

int ThreadsOfThisProcess() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return -1;
    int count = 0;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(tasks);
    return count;
}

TEST(Unload, UnloadingTheLibraryEndsItsWorkersAndALoadAgainStartsNew) {
    // A sanitizer starts a thread of its own with the process's first thread: start one first,
    // so that the counts below see only the library's.
    std::thread([] {}).join();
    const int before = ThreadsOfThisProcess();
    ASSERT_GT(before, 0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "load " << round + 1);
        void* plugin = dlopen(CORVANE_UNLOAD_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(plugin, nullptr) << dlerror();
        typedef int (*WalkFn)(int);
        const WalkFn walk = reinterpret_cast<WalkFn>(dlsym(plugin, "corvane_unload_plugin_walk"));
        ASSERT_NE(walk, nullptr) << dlerror();
        EXPECT_EQ(walk(4), 1);
        // Three workers beside this thread, waiting for the next walk; a walk on two threads
        // uses one of them.
        EXPECT_EQ(ThreadsOfThisProcess(), before + 3);
        EXPECT_EQ(walk(2), 1);
        EXPECT_EQ(ThreadsOfThisProcess(), before + 3);
        ASSERT_EQ(dlclose(plugin), 0);
        void* stayed = dlopen(CORVANE_LIBRARY_FILE_NAME, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(stayed, nullptr) << "the library stayed loaded";
        if (stayed) dlclose(stayed);
        EXPECT_EQ(ThreadsOfThisProcess(), before);
    }
}

}  // namespace
