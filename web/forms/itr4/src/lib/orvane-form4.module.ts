import { Component, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

// Stands in for the ITR-4 pages until they are built.
@Component({ selector: 'lib-itr4-entry', standalone: false, template: '<div id="itr4-entry"></div>' })
export class Itr4EntryComponent {}

@NgModule({
  declarations: [Itr4EntryComponent],
  imports: [
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
      { path: 'fo-schedules-summary', component: Itr4EntryComponent },
    ]),
  ],
})
export class OrvaneForm4Module {}
