# Precompiled headers: the standard library, Qt and GoogleTest are parsed once per set of compile
# flags instead of once per batch, which takes a seventh to a quarter off a batch that includes them.
#
# Every C++ target of the build gets the headers of what it stands on: the standard library, + Qt
# for the windows, and + GoogleTest for the test programs. Targets whose flags agree share one
# header, built once a build folder by a target of its own and reused by the others (REUSE_FROM).
# The flags that must agree are those GCC checks (position-independent code, the macros the
# headers test) and the target's own compile options. The compiler warns (-Winvalid-pch, which
# fails test.sh) if a reused header does not fit after all.
#
# A target can do without: set its property BRISORA_OHNE_VORKOMPILAT to ON.

set(BRISORA_KOEPFE_STANDARD
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream> <functional>
  <map> <memory> <optional> <string> <string_view> <utility> <vector>)
# Loading a header costs time too (Qt's make it about 150 MB), so it holds only what most files
# of its kind include: the libraries below the windows hardly include Qt and get the standard
# library alone; the windows get Qt's common headers.
set(BRISORA_KOEPFE_QTWIDGETS
  <QApplication> <QCheckBox> <QCoreApplication> <QDialog> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
  <QMouseEvent> <QObject> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QString> <QTimer>
  <QWidget>)
set(BRISORA_KOEPFE_GTEST <gtest/gtest.h>)

# What a target stands on for its compile flags: the libraries it links and those they pass on
# (PUBLIC or INTERFACE; a static library's PRIVATE links only join the link line).
function(brisora_grundlagen ziel ergebnis)
  set(offen ${ziel})
  set(gesehen "")
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${t})
    # Qt's targets are imported in the folders that look for Qt and are not seen here: their name
    # is enough.
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(typ ${t} TYPE)
    set(links "")
    if(t STREQUAL ziel AND NOT typ STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(weiter ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links weiter)
      if(TARGET "${l}")
        get_target_property(alias ${l} ALIASED_TARGET)
        if(alias)
          set(l ${alias})
        endif()
      endif()
      if(l AND NOT l MATCHES "^\\$<|-NOTFOUND$")
        list(APPEND offen ${l})
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()

# The target that builds one header for every target of the same kind and options. It stands on
# nothing of this program, so every target may depend on it.
function(brisora_spender spender art optionen koepfe)
  add_library(${spender} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Vorkompilat.cpp)
  set_target_properties(${spender} PROPERTIES COMPILE_OPTIONS "${optionen}" UNITY_BUILD OFF)
  if(art MATCHES "_pie$")
    set_target_properties(${spender} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${spender} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
  if(art MATCHES "^qtwidgets")
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    target_link_libraries(${spender} PRIVATE Qt6::Widgets)
  elseif(art MATCHES "^qtgui")
    find_package(Qt6 REQUIRED COMPONENTS Gui)
    target_link_libraries(${spender} PRIVATE Qt6::Gui)
  elseif(art MATCHES "^qtcore")
    find_package(Qt6 REQUIRED COMPONENTS Core)
    target_link_libraries(${spender} PRIVATE Qt6::Core)
  endif()
  if(art MATCHES "_gtest")
    target_link_libraries(${spender} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${spender} PRIVATE ${koepfe})
endfunction()

# The kind of header a target would use, its headers and compile options, and how many batches it
# compiles; nothing for a target that does without.
function(brisora_vorkompilat_art ziel)
  set(art "" PARENT_SCOPE)
  get_target_property(typ ${ziel} TYPE)
  get_target_property(importiert ${ziel} IMPORTED)
  get_target_property(ohne ${ziel} BRISORA_OHNE_VORKOMPILAT)
  if(importiert OR ohne OR NOT typ MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(quellen ${ziel} SOURCES)
  list(FILTER quellen INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH quellen anzahl)
  if(anzahl EQUAL 0)
    return()
  endif()

  brisora_grundlagen(${ziel} grundlagen)
  set(art standard)
  set(koepfe ${BRISORA_KOEPFE_STANDARD})
  if(grundlagen MATCHES "(^|;)Qt6::Core(;|$)")
    set(art qtcore)
  endif()
  if(grundlagen MATCHES "(^|;)Qt6::(Gui|Widgets)(;|$)")
    set(art qtgui)
  endif()
  if(grundlagen MATCHES "(^|;)Qt6::Widgets(;|$)")
    set(art qtwidgets)
    list(APPEND koepfe ${BRISORA_KOEPFE_QTWIDGETS})
  endif()
  if(grundlagen MATCHES "(^|;)GTest::(gtest|GTest)(;|$)")
    string(APPEND art _gtest)
    list(APPEND koepfe ${BRISORA_KOEPFE_GTEST})
  endif()
  # Qt asks for -fPIC; a program without Qt is built with -fPIE, which a header must share.
  if(typ STREQUAL "EXECUTABLE" AND art MATCHES "^standard")
    string(APPEND art _pie)
  endif()
  get_target_property(optionen ${ziel} COMPILE_OPTIONS)
  string(MD5 schluessel "${art};${optionen}")
  math(EXPR stapel "(${anzahl} + ${CMAKE_UNITY_BUILD_BATCH_SIZE} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
  foreach(v art koepfe optionen schluessel stapel)
    set(${v} "${${v}}" PARENT_SCOPE)
  endforeach()
endfunction()

function(brisora_vorkompilieren ziel)
  brisora_vorkompilat_art(${ziel})
  if(NOT art)
    return()
  endif()
  # A header costs about as much as three batches save by it: a kind of fewer batches goes without.
  get_property(stapel_der_art GLOBAL PROPERTY BRISORA_VORKOMPILAT_STAPEL_${schluessel})
  if(stapel_der_art LESS 4)
    return()
  endif()
  get_property(spender GLOBAL PROPERTY BRISORA_VORKOMPILAT_${schluessel})
  if(NOT spender)
    # Named by kind; kinds with other options (-O3, the test programs' -Og) are numbered on.
    set(spender brisora_vorkompilat_${art})
    set(nummer 1)
    while(TARGET ${spender})
      math(EXPR nummer "${nummer} + 1")
      set(spender brisora_vorkompilat_${art}_${nummer})
    endwhile()
    set_property(GLOBAL PROPERTY BRISORA_VORKOMPILAT_${schluessel} ${spender})
    brisora_spender(${spender} ${art} "${optionen}" "${koepfe}")
  endif()
  target_precompile_headers(${ziel} REUSE_FROM ${spender})
endfunction()

function(brisora_ziele_im_ordner ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(u IN LISTS unterordner)
    brisora_ziele_im_ordner(${u} weitere)
    list(APPEND ziele ${weitere})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

brisora_ziele_im_ordner(${CMAKE_SOURCE_DIR} brisora_alle_ziele)
foreach(ziel IN LISTS brisora_alle_ziele)
  brisora_vorkompilat_art(${ziel})
  if(art)
    get_property(bisher GLOBAL PROPERTY BRISORA_VORKOMPILAT_STAPEL_${schluessel})
    if(NOT bisher)
      set(bisher 0)
    endif()
    math(EXPR bisher "${bisher} + ${stapel}")
    set_property(GLOBAL PROPERTY BRISORA_VORKOMPILAT_STAPEL_${schluessel} ${bisher})
  endif()
endforeach()
foreach(ziel IN LISTS brisora_alle_ziele)
  brisora_vorkompilieren(${ziel})
endforeach()
