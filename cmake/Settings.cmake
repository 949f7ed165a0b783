# Build-time settings. They reach the code through the generated header "BuildSettings.h".

set(PIXTARN_CIPHER_KEY "Px7t4rnK" CACHE STRING "Key of the puzzle archives and of the stored score (8 characters)")
set(PIXTARN_SERVICE_HOST "localhost" CACHE STRING "Host of the web service")
set(PIXTARN_REQUEST_MARKER "vavoderivud" CACHE STRING "Marker that requests to the web service carry")

set(PIXTARN_SOLVER_SAMPLE "${PROJECT_SOURCE_DIR}/assets/solver/sample.txt"
  CACHE FILEPATH "The 5 x 5 puzzle that the solver's demonstration reads")

set(PIXTARN_STORE_URL "https://store.example.org/app?id=" CACHE STRING "Store page address, up to the application id")
set(PIXTARN_STORE_ID "org.example.pixtarn" CACHE STRING "The game's own id in the store")

set(PIXTARN_CONTACT "pixtarn@example.org" CACHE STRING "Contact address on the about page")
set(PIXTARN_RIGHTS_NOTICE "Copyright %d The Pixtarn project"
  CACHE STRING "Rights notice on the about page; %d stands for the current year")
set(PIXTARN_PUBLISHER_TEXT "The Pixtarn project makes calm puzzles for curious minds."
  CACHE STRING "Publisher paragraph on the about page")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
