// Schedule CG's check messages in Hindi, by their English text.
import { PROPERTY_BUYER_HINDI } from 'orvane-shared/lib/form-kit/capital-gains/property-texts';
import { CG_TEXTS as T } from './texts';

export const CG_HINDI_MESSAGES: Readonly<Record<string, string>> = {
  ...PROPERTY_BUYER_HINDI,
  [T.indiaWithForeignState]: 'देश भारत नहीं हो सकता क्योंकि राज्य विदेशी चुना गया है।',
  [T.dedn48]: 'यदि प्रतिफल का पूर्ण मूल्य शून्य है तो धारा 48 के अंतर्गत कटौती का दावा नहीं किया जा सकता',
};
