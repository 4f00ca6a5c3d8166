// The assets library has no code: qt_add_resources compiles the pictures
// and sounds into object libraries of their own, which it links to
// `assets` so that their static initializers always reach the program.
// CMake still wants one source for the library itself: this one.
