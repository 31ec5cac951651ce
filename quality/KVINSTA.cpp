// The quality-control library that the persistence library loads by file name from the program
// folder. Its windows live in KalvoraQuality, which it links, so that it shares the program's one
// domain facade, collector and application. The entry points come with the quality-control window.
