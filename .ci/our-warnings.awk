# Prints, of what the builds printed, the warnings for files of ours: awk -v root=CLONE/ -f .ci/our-warnings.awk LOG
# Ours are source/, tests/ and benchmarks/, and for CMake also CMakeLists.txt and cmake/. JUCE's files are not.

# Whether a compiler's or linker's "PATH:LINE:COLUMN", "PATH:(SECTION+OFFSET)" or object names a file of ours.
function namesOurFile (location)
{
    sub (/:([0-9]+(:[0-9]+)?|\(.*\))$/, "", location)

    # The full path, as CMake passes it, or one relative to the build folder in the clone where the tools run, as
    # ccache makes it where CCACHE_BASEDIR is set.
    if (index (location, root) == 1)
        location = substr (location, length (root) + 1)
    else if (! sub (/^\.\.\//, "", location))
        location = "build/" location

    # Of a build folder, only an object is ours, standing for its source: in build/, "CMakeFiles/Quorl.dir/source/"
    # and "tests/CMakeFiles/quorl-tests.dir/host/".
    if (sub (/^build[^\/]*\//, "", location) && ! sub (/CMakeFiles\/[^\/]+\.dir\//, "", location))
        return 0

    return location ~ /^(source|tests|benchmarks)\//
}

{ gsub (/\033\[[0-9;]*[mK]/, "") }

# "CMake Warning at FILE:LINE (COMMAND):", "CMake Deprecation Warning at ...", "CMake Warning (dev) in FILE:". CMake
# names the clone's files relative to it. A warning without a file is about how our scripts called CMake.
/^CMake ([A-Za-z]+ )?Warning/ {
    location = $0
    sub (/^CMake ([A-Za-z]+ )?Warning( \(dev\))?/, "", location)

    if (location == ":")
        print
    else if (sub (/^ (at|in) /, "", location) && sub (/(:[0-9]+)?( \(.*\))?:$/, "", location))
    {
        if (index (location, root) == 1)
            location = substr (location, length (root) + 1)

        if (location ~ /^(CMakeLists\.txt|(cmake|source|tests|benchmarks)\/.*)$/)
            print
    }

    next
}

# "PATH:LINE:COLUMN: warning: ...", "ld: OBJECT: warning: ..." and "ld: warning: OBJECT: ...".
/warning: / {
    at = index ($0, "warning: ")
    count = split (substr ($0, 1, at - 1), before, ": ")
    split (substr ($0, at + 9), after, ": ")

    for (i = 1; i <= count; ++i)
        if (namesOurFile (before[i]))
        {
            print
            next
        }

    if (namesOurFile (after[1]))
        print
}
