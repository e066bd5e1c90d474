import { tableEChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/table-e-checks-testing';
import { wholePassITR3, messageText } from '../engine-testing';
import { CG_TEXTS as T } from './texts';

tableEChecksSpecs({
  name: 'ITR-3',
  texts: { shortTerm: T.lossLeft, longTerm: T.ltLossLeft },
  computed: (inputs) => wholePassITR3(inputs),
  text: messageText,
});
