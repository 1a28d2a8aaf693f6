#pragma once
// pexolt: the operating-system services class `WINAPI` for scripts and programs, as a Linux shared
// library. Nothing of the Kestra program links it; a client loads it (dlopen) and calls the members
// through the exported entry points below, one per member, named WINAPI_ followed by the member.
//
// Calling rules, the same for every member:
// - Every member answers a status (PexoltResultado): PEXOLT_S_OK (0) on success, a failure code
//   otherwise. A run-time error answers 0x800A0000 plus the error number (53 file not found,
//   76 path not found, 70 permission denied, 6 overflow, 5 invalid call); a member whose job has no
//   meaning on Linux answers PEXOLT_E_NOTIMPL. pexolt_DescripcionError() then gives the error's
//   description (UTF-8) for the calling thread. After a failure the result holds its default
//   (0, False, empty text).
// - Every parameter is passed by pointer. A text is a UTF-8 character string owned by the library's
//   allocator: the caller makes it with pexolt_NuevoTexto and frees it with pexolt_LiberarTexto.
//   An in/out text (char**) may be replaced by the member, which then frees the old one; a result
//   text is a new text that the caller frees. A null pointer for an optional parameter reads as the
//   empty text, False or 0.
// - Boolean is a 16-bit integer, True = -1 and False = 0; Long is 32-bit, Integer 16-bit.
#include <cstdint>

// Only the entry points below leave the library; everything else in it stays hidden.
#define PEXOLT_EXPORTA __attribute__((visibility("default")))

extern "C" {

typedef int32_t PexoltResultado;
#define PEXOLT_S_OK 0
#define PEXOLT_E_NOTIMPL ((PexoltResultado)0x80004001)
#define PEXOLT_E_FAIL ((PexoltResultado)0x80004005)
#define PEXOLT_CLASS_E_CLASSNOTAVAILABLE ((PexoltResultado)0x80040111)
#define PEXOLT_ERROR_VB(numero) ((PexoltResultado)(0x800A0000u + (numero)))

// The local date and time, as the client's SYSTEMTIME record (16 bytes).
struct PexoltSYSTEMTIME {
    int16_t wYear;
    int16_t wMonth;
    int16_t wDayOfWeek;  // 0 = Sunday
    int16_t wDay;
    int16_t wHour;
    int16_t wMinute;
    int16_t wSecond;
    int16_t wMilliseconds;
};

// ---- Texts and errors ----
PEXOLT_EXPORTA char* pexolt_NuevoTexto(const char* utf8);
PEXOLT_EXPORTA void pexolt_LiberarTexto(char* texto);
// Why the last member called on this thread failed: a member that answered a failure code, or a
// registration member that answered False. "" after a success.
PEXOLT_EXPORTA const char* pexolt_DescripcionError(void);

// ---- Library entry points ----
// Records the class in the library's own registry file ($XDG_CONFIG_HOME/pexolt/registro, else
// ~/.config/pexolt/registro): ProgID pexolt.WINAPI, its class id, the library path, the apartment
// threading model and the type library version. DllUnregisterServer removes the same entries.
PEXOLT_EXPORTA PexoltResultado DllRegisterServer(void);
PEXOLT_EXPORTA PexoltResultado DllUnregisterServer(void);
// There is no COM runtime on Linux to hand a class factory to: answers
// PEXOLT_CLASS_E_CLASSNOTAVAILABLE. Clients call the WINAPI_ entry points instead.
PEXOLT_EXPORTA PexoltResultado DllGetClassObject(const void* clsid, const void* iid, void** objeto);
// The library keeps no objects alive: always PEXOLT_S_OK.
PEXOLT_EXPORTA PexoltResultado DllCanUnloadNow(void);

// ---- Files and folders ----
// Sum of the lengths of the ordinary files whose path is Path followed by any name: Path ending in
// "/" lists that folder; without it, the names beginning with Path's last part in its parent.
// Subfolders and hidden files (names beginning with ".") are not counted. Overflow (6) beyond the
// largest Long; path not found (76) when the folder is missing. Error is not used.
PEXOLT_EXPORTA PexoltResultado WINAPI_TamañoDirectorio(char** Path, char** Error, int32_t* resultado);
// True when a file or folder of that name exists; otherwise, with CrearSiNoExiste True, creates the
// folder (one level, its parent must exist; 76 when it cannot) and answers True; otherwise False.
PEXOLT_EXPORTA PexoltResultado WINAPI_VerificarDirectorio(char** Path, int16_t* CrearSiNoExiste, int16_t* resultado);
// Creates every missing folder of Path; True when the folder exists afterwards.
PEXOLT_EXPORTA PexoltResultado WINAPI_CrearPath(char** Path, int16_t* resultado);
// False when Path is not a folder. With BorrarConTodo True the folder and everything in it is
// deleted (read-only entries too) and the answer is True when it is gone (70 when it is still
// there); without it nothing is deleted and the answer is False.
PEXOLT_EXPORTA PexoltResultado WINAPI_BorrarPath(char** Path, int16_t* BorrarConTodo, int16_t* resultado);
// True when Path names an existing file or folder; False for every error.
PEXOLT_EXPORTA PexoltResultado WINAPI_ExisteArchivo(char** Path, int16_t* resultado);

// ---- Disk, memory, system ----
// Total and free space (free for an ordinary user) of the file system that holds the path Unidad,
// from statvfs, in megabytes; with Tipo exactly "GB" in gigabytes rounded to a whole number
// (halves to the even neighbour). A missing path answers path not found (76) and leaves both
// figures untouched; a figure beyond the largest Long answers overflow (6).
PEXOLT_EXPORTA PexoltResultado WINAPI_EspacioDiscoDuro(char** Unidad, int32_t* EspacioTotal, int32_t* EspacioLibre,
                                                       char** Tipo);
// Total and available physical memory in kilobytes, grouped with the user's thousands separator,
// each followed by "Kb" and CR LF.
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerMemoria(char** MemoriaTotal, char** MemoriaDisponible);
// The processor family by the machine's architecture: i386, i486 and i586/i686 give the Intel
// texts, MIPS and Alpha theirs, any other (x86_64 among them) "Procesador (desconocido).".
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerProcesador(char** resultado);
// The system and its version from uname: "Linux 6.1 (Construido 0)" (name, major.minor, patch).
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerWindows(char** resultado);
// Logical pixels per inch of the primary screen of the client's Qt GUI application; without one
// there is no screen to ask and the answer is an error (PEXOLT_E_FAIL).
PEXOLT_EXPORTA PexoltResultado WINAPI_TamañoDeLetras(int32_t* resultado);
// The host name and the user's login name.
PEXOLT_EXPORTA PexoltResultado WINAPI_NombrePC(char** resultado);
PEXOLT_EXPORTA PexoltResultado WINAPI_NombreUsuario(char** resultado);
// The local date and time.
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerHora(PexoltSYSTEMTIME* resultado);
// Special folders, never created, "?" when the folder does not exist:
// program files = /opt; common programs = the first applications folder of $XDG_DATA_DIRS;
// fonts = the first fonts folder of $XDG_DATA_DIRS; start menu = the user's applications folder
// ($XDG_DATA_HOME/applications, else ~/.local/share/applications).
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerProgramFiles(char** resultado);
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerCommonPrograms(char** resultado);
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerDirectorioFONTS(char** resultado);
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerStartMenu(char** resultado);
// Linux has no Windows folder and no system folder: PEXOLT_E_NOTIMPL.
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerDirectorioDeWindows(char** resultado);
PEXOLT_EXPORTA PexoltResultado WINAPI_ObtenerDirectorioDeSistema(char** resultado);
// A library cannot change the system's regional settings on Linux (they belong to the user's
// session and its locale files): answers False and PEXOLT_E_NOTIMPL, changing nothing.
PEXOLT_EXPORTA PexoltResultado WINAPI_ConfiguracionRegional(char** SeparadorDecimal, char** SeparacionMiles,
                                                            char** SimboloMoneda, int16_t* resultado);

// ---- Programs, input, time ----
// Starts Comando: its first word is the program (searched in PATH), the rest its arguments, split
// at blanks with double quotes grouping; never through a shell. The result is the process id.
// File not found (53) when the program cannot be started.
PEXOLT_EXPORTA PexoltResultado WINAPI_EjecutarComando(char** Comando, double* resultado);
// Opens Path: an executable file is started with Parametros as its arguments (split as above, no
// shell); any other file or folder is opened with the desktop's handler (xdg-open). NumeroError
// receives a code above 32 on success, otherwise 2 (file missing), 3 (folder missing), 5 (not
// allowed) or 31 (nothing can open it); MensajeError the message of that code ("" on success).
PEXOLT_EXPORTA PexoltResultado WINAPI_EjecutarAplicaion(char** Path, char** MensajeError, int32_t* NumeroError,
                                                        char** Parametros);
// Desktops on Linux offer no common way to open their file search on a folder: PEXOLT_E_NOTIMPL.
PEXOLT_EXPORTA PexoltResultado WINAPI_IniciarBusquedaEnDirectorio(char** Path, char** MensajeError,
                                                                  int32_t* NumeroError);
// There is no common control panel on Linux: PEXOLT_E_NOTIMPL.
PEXOLT_EXPORTA PexoltResultado WINAPI_AbrirAgregarQuitarApps(void);
PEXOLT_EXPORTA PexoltResultado WINAPI_MostrarAccesibilidad(void);
// A library cannot simulate keys or move the pointer on a Linux desktop (Wayland forbids it,
// X11 needs extensions a desktop may lack): PEXOLT_E_NOTIMPL.
PEXOLT_EXPORTA PexoltResultado WINAPI_CapturarVentanaActiva(void);
PEXOLT_EXPORTA PexoltResultado WINAPI_CapturarPantalla(void);
PEXOLT_EXPORTA PexoltResultado WINAPI_MoverCursor(int32_t* x, int32_t* y);
// Waits Segundos seconds; inside a Qt application's thread its pending events are handled
// meanwhile. SleepMili blocks the thread for Milisegundos milliseconds.
PEXOLT_EXPORTA PexoltResultado WINAPI_Pausa(int16_t* Segundos);
PEXOLT_EXPORTA PexoltResultado WINAPI_SleepMili(int32_t* Milisegundos);

// ---- Registration and association ----
// Loads the library Path and calls its "DllRegisterServer" entry point; True when it answers 0.
// A library that cannot be loaded or has no such entry point answers False.
PEXOLT_EXPORTA PexoltResultado WINAPI_RegistrarDLL_OCX(char** Path, int16_t* resultado);
// Registers a program for the user. Path becomes Path, "/", AppExe (the full program path). Writes
// the program's desktop entry ($XDG_DATA_HOME/applications/pexolt-AppExe.desktop, its open command
// the quoted full path and %f); only when that is written: the link ~/.local/bin/AppExe to the
// program (the place the desktop finds programs by name) and the program in the open-with lists
// of the MIME types of Ex1 and Ex2 ([Added Associations] of $XDG_CONFIG_HOME/mimeapps.list). True
// when every step succeeded; an extension with no known MIME type makes the answer False.
PEXOLT_EXPORTA PexoltResultado WINAPI_RegistrarPrograma(char** Path, char** AppExe, char** Ex1, char** Ex2,
                                                        int16_t* resultado);
// Associates the extension Ex with the program Path, "/", AppExe (AppExe as the program's file is
// named: Linux programs have no ".exe"): a MIME type of its own with the
// comment "Archivos de tipo " NombreArchivo and the glob of Ex, a desktop entry whose open command
// is the quoted program path and %f with the icon Icon, the entry as the type's default
// application, then update-mime-database and update-desktop-database (each skipped when it is not
// installed). False when any file cannot be written or an update fails.
PEXOLT_EXPORTA PexoltResultado WINAPI_Asociar(char** Path, char** AppExe, char** Icon, char** NombreArchivo, char** Ex,
                                              int16_t* resultado);
}
