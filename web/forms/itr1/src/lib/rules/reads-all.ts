// Loads every section's declaration of what its rules read.
import './personal-information.reads';
import './verification.reads';
import './tax-paid.reads';
import './computed-sections.reads';
