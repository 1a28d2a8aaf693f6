#pragma once
// Folders unlike a local disk, for the tests of locks on shared files: while ComoEnlazaLaCarpeta is
// set, link(2) and renameat2(2) in this test program (the program's code and Qt alike) behave as on
// such a folder. Defined in the test program itself, so that it needs no preloaded library (which the
// address sanitizer refuses to follow) and reaches the children a test forks.
enum class ComoEnlaza {
    Normal,
    // FAT, exFAT or a share on such a disk: link fails with EPERM, renameat2 with flags with EINVAL.
    SinEnlaces,
    // A network folder's client that lost the reply to link and retried: the link takes place and
    // the answer is EEXIST.
    RespuestaPerdida,
    // The same, where the file in place is not seen as the file linked (a fresh copy of it, the file
    // linked keeping one name): the answer is EEXIST.
    CopiaConRespuestaPerdida,
};

extern ComoEnlaza ComoEnlazaLaCarpeta;

// While set, called by lstat(2), stat(2) and statx(2) in this test program (the program's code and Qt
// alike) before they look at a path: 0 lets the look go on, an error number answers it (a network folder that answers a look
// with ESTALE, or a test that acts while a holder looks). Null otherwise.
extern int (*AlMirarUnArchivo)(const char* ruta);

// While set, called by read(2) in this test program (the program's code and Qt alike) before it reads
// a descriptor: 0 lets the read go on for at most `bytes` bytes (which it may lower), an error number
// answers it. Null otherwise.
extern int (*AlLeerUnArchivo)(int fd, unsigned long& bytes);
