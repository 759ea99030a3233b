// A program built without a version record, for the tests that expect
// GetFileVersion to refuse it.
int main() {
    return 0;
}
