// What the verification and preparer rules read (see definition/reads.ts).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { verifierReads } from 'orvane-shared/lib/schedules/general/verifier-rules';
import { VERIFIER } from './verification.rules';

export const VERIFICATION_READS = declareReads('ITR1', {
  formula: {},
  checks: {
    ...verifierReads(VERIFIER),
    'TaxReturnPreparer.IdentificationNoOfTRP': ['TaxReturnPreparer.NameOfTRP', 'TaxReturnPreparer.ReImbFrmGov'],
    'TaxReturnPreparer.NameOfTRP': ['TaxReturnPreparer.IdentificationNoOfTRP', 'TaxReturnPreparer.ReImbFrmGov'],
    'TaxReturnPreparer.ReImbFrmGov': ['TaxReturnPreparer.IdentificationNoOfTRP', 'TaxReturnPreparer.NameOfTRP'],
  },
});
