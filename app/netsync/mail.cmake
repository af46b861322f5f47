# The mail window "SMTP" (F4) and its binding of the mail library BSMTP.
add_library(dayleaf_mail STATIC
  mail_address_book.cpp
  mail_form.cpp
  mail_menu.cpp
  mail_sending.cpp
  smtp_library.cpp
  smtp_passwords.cpp
)
target_link_libraries(dayleaf_mail PUBLIC dayleaf_main)
target_include_directories(dayleaf_mail PUBLIC ${PROJECT_SOURCE_DIR})
# The library is loaded at run time; built with the program so it is there.
add_dependencies(dayleaf_mail bsmtp)

dayleaf_add_test(mail_test
  SOURCES
    mail_address_book_test.cpp
    mail_form_test.cpp
    smtp_passwords_test.cpp
  LIBS dayleaf_mail dayleaf_ui_headless smtp_test_server)
if(TARGET mail_test)
  # A library with SendMail alone, as other makers ship it.
  add_library(plain_smtp_library SHARED plain_smtp_library.cpp)
  target_link_libraries(plain_smtp_library PRIVATE bsmtp_core)
  target_compile_definitions(plain_smtp_library PRIVATE BSMTP_BUILD)
  set_target_properties(plain_smtp_library PROPERTIES CXX_VISIBILITY_PRESET hidden)
  add_dependencies(mail_test plain_smtp_library)
  add_dependencies(mail_test bsmtp_testing)
  target_compile_definitions(mail_test PRIVATE SMTP_LIBRARY_FILE="$<TARGET_FILE:bsmtp_testing>"
    SHIPPED_SMTP_LIBRARY_FILE="$<TARGET_FILE:bsmtp>"
    PLAIN_SMTP_LIBRARY_FILE="$<TARGET_FILE:plain_smtp_library>")
endif()

# libFuzzer (clang, the fuzz preset): the readers of the address books and
# the remembered passwords.
dayleaf_add_fuzz(mail_files_fuzz
  SOURCES mail_files_fuzz.cpp mail_address_book.cpp smtp_passwords.cpp
  LIBS dayleaf_platform
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_seeds
  SECONDS 10)

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  # DPAPI through the Windows build, under Wine.
  enable_testing()
  add_executable(smtp_passwords_wine_test smtp_passwords_wine_test.cpp)
  target_link_libraries(smtp_passwords_wine_test PRIVATE dayleaf_mail)
  add_test(NAME smtp_passwords_wine_test COMMAND smtp_passwords_wine_test)
  set_tests_properties(smtp_passwords_wine_test PROPERTIES
    FIXTURES_REQUIRED wine_prefix
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all")
endif()
