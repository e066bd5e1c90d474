// ITR-1's exported returns against what the year's schema asks of them.
import { schemaConformanceSpecs } from 'orvane-shared/lib/form-kit/schema-check-testing';
import { ITR1_FORM } from '../itr1-form';

schemaConformanceSpecs(ITR1_FORM, undefined, { systemDate: '2026-07-15' });
