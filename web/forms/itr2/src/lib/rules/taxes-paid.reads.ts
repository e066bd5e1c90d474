// What ITR-2's tax-credit, verification and preparer rules read: the shared rules' reads.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { taxCreditReads } from 'orvane-shared/lib/form-kit/tax-credit-reads';
import { APPROACH, BOXES } from './taxes-paid.rules';
import { verificationReads } from 'orvane-shared/lib/form-kit/verification-rules';

export const TAXES_PAID_READS = declareReads('ITR2', taxCreditReads(undefined, [APPROACH, ...BOXES]));
export const VERIFICATION_READS = declareReads('ITR2', verificationReads());
