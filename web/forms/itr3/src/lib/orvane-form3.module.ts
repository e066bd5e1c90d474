import { Component, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

// Stands in for the ITR-3 pages until they are built.
@Component({ selector: 'lib-itr3-entry', standalone: false, template: '<div id="itr3-entry"></div>' })
export class Itr3EntryComponent {}

@NgModule({
  declarations: [Itr3EntryComponent],
  imports: [
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-select-schedules' },
      { path: 'fo-select-schedules', component: Itr3EntryComponent },
    ]),
  ],
})
export class OrvaneForm3Module {}
