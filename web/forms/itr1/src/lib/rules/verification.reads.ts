// What the verification and preparer rules read (see definition/reads.ts).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';

export const VERIFICATION_READS = declareReads('ITR1', {
  formula: {},
  checks: {
    'Verification.Capacity': ['Personal_Information.FilingStatus.AsseseeRepFlg', 'Personal_Information.Profile.DOB'],
    'Verification.Declaration.AssesseeVerPAN': ['Personal_Information.Profile.DOB', 'Personal_Information.Profile.PAN'],
    'TaxReturnPreparer.IdentificationNoOfTRP': ['TaxReturnPreparer.NameOfTRP', 'TaxReturnPreparer.ReImbFrmGov'],
    'TaxReturnPreparer.NameOfTRP': ['TaxReturnPreparer.IdentificationNoOfTRP', 'TaxReturnPreparer.ReImbFrmGov'],
    'TaxReturnPreparer.ReImbFrmGov': ['TaxReturnPreparer.IdentificationNoOfTRP', 'TaxReturnPreparer.NameOfTRP'],
  },
});
